/*
 * Stores the game's state and result and announces each change after its field is written, so a
 * handler that reads the manager finds the new value.
 */
#include "game/GameState/Managers/GameStateManager.h"

#include "engine/data/TypeRegistry.h"
#include "game/Boot/Managers/GameLoader.h"

ENGINE_REGISTER(Game::GameStateManager);

namespace Game {

void GameStateManager::OnAwake() {
  _subscriptions.push_back(GameLoader::GameLoaded.Subscribe(this, &GameStateManager::OnGameLoaded));
  SetStatus(Status::Ready);
}

void GameStateManager::ChangeState(GameState newState) {
  // Saved before the overwrite: going from MainMenu to Gameplay raises (Gameplay, MainMenu).
  _previousGameState = _currentGameState;
  _currentGameState = newState;
  GameStateChanged.Raise(newState, _previousGameState);
}

void GameStateManager::ChangeGameResult(GameResult newResult) {
  _currentGameResult = newResult;
  GameResultChanged.Raise(newResult);
}

void GameStateManager::OnGameLoaded() {
  ChangeState(GameState::MainMenu);
  ChangeGameResult(GameResult::None);
}

}  // namespace Game
