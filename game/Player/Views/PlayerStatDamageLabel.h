#pragma once
// Game::PlayerStatDamageLabel — shows the hero's damage total (PlayerStatsManager::GetDamage) with a
// pulse on every change (PlayerStatLabel). It follows DamageUpdated for its whole life, enabled
// or not: it joins at creation (showing the current total at once when the stats manager exists)
// and leaves when destroyed.
#include <vector>

#include "engine/core/Subscription.h"
#include "game/Player/Views/PlayerStatLabel.h"

namespace Game {

class PlayerStatDamageLabel : public PlayerStatLabel {
 public:
  static void Describe(engine::Fields<PlayerStatDamageLabel> f) { PlayerStatLabel::Describe(f); }

 protected:
  void Awake() override;

 private:
  void OnDamageUpdated(int value) { Show(value); }
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
