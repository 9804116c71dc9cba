#pragma once
// Game::PlayerStatDamageLabel — shows the hero's damage total (PlayerStatsManager::GetDamage) with a
// pulse on every change (PlayerStatLabel). It follows DamageUpdated for its whole life, enabled
// or not: it joins at creation (showing the current total at once when the stats manager exists)
// and leaves when destroyed.
#include "game/Player/Views/PlayerStatLabel.h"

namespace Game {

class PlayerStatDamageLabel : public PlayerStatLabel {
 public:
  static void Describe(engine::Fields<PlayerStatDamageLabel> f) { PlayerStatLabel::Describe(f); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnDamageUpdated(int value) { Show(value); }
};

}  // namespace Game
