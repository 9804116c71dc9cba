/*
 * Supplies the level step that LevelResultPanel::Finish runs before it shows the main menu.
 */
#include "game/Menu/Views/FailPanel.h"

#include "engine/data/TypeRegistry.h"
#include "game/Levels/Managers/LevelManager.h"

ENGINE_REGISTER(Game::FailPanel);

namespace Game {

void FailPanel::LevelStep() { LevelManager::instance->RestartLevel(GameState::MainMenu); }

}  // namespace Game
