#include "game/Player/Views/PlayerStatDefenceLabel.h"

#include "engine/data/TypeRegistry.h"
#include "game/Player/Managers/PlayerStatsManager.h"

ENGINE_REGISTER(Game::PlayerStatDefenceLabel);

namespace Game {

void PlayerStatDefenceLabel::Awake() {
  PlayerStatsManager::DefenceUpdated.Join(this, &PlayerStatDefenceLabel::OnDefenceUpdated);
  if (PlayerStatsManager::instance) Show(PlayerStatsManager::instance->GetDefence());
}

void PlayerStatDefenceLabel::OnDestroy() {
  PlayerStatsManager::DefenceUpdated.Leave(this, &PlayerStatDefenceLabel::OnDefenceUpdated);
}

}  // namespace Game
