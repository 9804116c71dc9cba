#include "game/Player/Views/PlayerStatDamageLabel.h"

#include "engine/data/TypeRegistry.h"
#include "game/Player/Managers/PlayerStatsManager.h"

ENGINE_REGISTER(Game::PlayerStatDamageLabel);

namespace Game {

void PlayerStatDamageLabel::Awake() {
  PlayerStatsManager::DamageUpdated.Join(this, &PlayerStatDamageLabel::OnDamageUpdated);
  if (PlayerStatsManager::instance) Show(PlayerStatsManager::instance->GetDamage());
}

void PlayerStatDamageLabel::OnDestroy() {
  PlayerStatsManager::DamageUpdated.Leave(this, &PlayerStatDamageLabel::OnDamageUpdated);
}

}  // namespace Game
