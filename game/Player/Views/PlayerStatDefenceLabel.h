#pragma once
// Game::PlayerStatDefenceLabel — shows the hero's defence total (PlayerStatsManager::GetDefence) with a
// pulse on every change (PlayerStatLabel). It follows DefenceUpdated for its whole life, enabled
// or not: it joins at creation (showing the current total at once when the stats manager exists)
// and leaves when destroyed.
#include <vector>

#include "engine/core/Subscription.h"
#include "game/Player/Views/PlayerStatLabel.h"

namespace Game {

class PlayerStatDefenceLabel : public PlayerStatLabel {
 public:
  static void Describe(engine::Fields<PlayerStatDefenceLabel> f) { PlayerStatLabel::Describe(f); }

 protected:
  void Awake() override;

 private:
  void OnDefenceUpdated(int value) { Show(value); }
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
