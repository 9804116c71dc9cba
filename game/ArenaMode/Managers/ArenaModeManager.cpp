#include "game/ArenaMode/Managers/ArenaModeManager.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::ArenaModeManager);

namespace Game {

void ArenaModeManager::SetIsArenaMode(bool value) {
  _isArenaMode = value;
  ArenaModeChanged.Raise(value);
}

}  // namespace Game
