/*
 * Passes the damage total to the inherited Show, once at creation and again on each DamageUpdated,
 * leaving text and pulse to the base class.
 */
#include "game/Player/Views/PlayerStatDamageLabel.h"

#include "engine/data/TypeRegistry.h"
#include "game/Player/Managers/PlayerStatsManager.h"

ENGINE_REGISTER(Game::PlayerStatDamageLabel);

namespace Game {

void PlayerStatDamageLabel::Awake() {
  _subscriptions.push_back(PlayerStatsManager::DamageUpdated.Subscribe(this, &PlayerStatDamageLabel::OnDamageUpdated));
  if (PlayerStatsManager::instance) Show(PlayerStatsManager::instance->GetDamage());
}

}  // namespace Game
