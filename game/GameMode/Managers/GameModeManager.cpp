#include "game/GameMode/Managers/GameModeManager.h"

#include "engine/data/TypeRegistry.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/AdventurePanel.h"

ENGINE_REGISTER(Game::GameModeManager);

namespace Game {

void GameModeManager::OnAwake() {
  ListenWhileEnabled(GameStateManager::GameStateChanged, &GameModeManager::OnGameStateChanged);
}

void GameModeManager::ChangeGameMode(GameMode newGameMode) {
  _currentGameMode = newGameMode;
  GameModeChanged.Raise(newGameMode);
  // The mode machine also runs in worlds without a UI (a fight on its own): no menu, no panel step.
  if (!MenuManager::instance) return;
  if (AdventurePanel* adventure = MenuManager::GetPanel<AdventurePanel>()) {
    adventure->SetEnabled(newGameMode == GameMode::Story, false);
  }
}

void GameModeManager::OnGameStateChanged(GameState newState, GameState) {
  if (newState != GameState::Gameplay) return;
  if (ArenaModeManager::instance->IsArenaMode()) return;
  ChangeGameMode(GameMode::Story);
}

}  // namespace Game
