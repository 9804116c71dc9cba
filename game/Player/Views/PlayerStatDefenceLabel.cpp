/*
 * Passes the defence total to the inherited Show, once at creation and again on each
 * DefenceUpdated, leaving text and pulse to the base class.
 */
#include "game/Player/Views/PlayerStatDefenceLabel.h"

#include "engine/data/TypeRegistry.h"
#include "game/Player/Managers/PlayerStatsManager.h"

ENGINE_REGISTER(Game::PlayerStatDefenceLabel);

namespace Game {

void PlayerStatDefenceLabel::Awake() {
  _subscriptions.push_back(
      PlayerStatsManager::DefenceUpdated.Subscribe(this, &PlayerStatDefenceLabel::OnDefenceUpdated));
  if (PlayerStatsManager::instance) Show(PlayerStatsManager::instance->GetDefence());
}

}  // namespace Game
