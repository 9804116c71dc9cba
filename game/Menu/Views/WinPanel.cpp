/*
 * Registers WinPanel and supplies the step its base takes on finishing: advancing to the next
 * level.
 */
#include "game/Menu/Views/WinPanel.h"

#include "engine/data/TypeRegistry.h"
#include "game/Levels/Managers/LevelManager.h"

ENGINE_REGISTER(Game::WinPanel);

namespace Game {

void WinPanel::LevelStep() { LevelManager::instance->NextLevel(GameState::MainMenu); }

}  // namespace Game
