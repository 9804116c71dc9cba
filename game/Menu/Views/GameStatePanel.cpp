/*
 * Shows or hides the panel beside it as the game state changes.
 */
#include "game/Menu/Views/GameStatePanel.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Menu/Views/BasePanel.h"

ENGINE_REGISTER(Game::GameStatePanel);

namespace Game {

void GameStatePanel::Describe(engine::Fields<GameStatePanel> f) { f.Add("_gameState", &GameStatePanel::_gameState); }

void GameStatePanel::Awake() {
  _myPanel = GetComponent<BasePanel>();
  // Not tied to being enabled: hiding the panel deactivates this same object, and it must still
  // hear the change that shows it again.
  _subscriptions.push_back(GameStateManager::GameStateChanged.Subscribe(this, &GameStatePanel::OnGameStateChanged));
  // A state entered before this subscription raises no further event, so it is applied here.
  if (GameStateManager::instance) {
    _myPanel->SetEnabled(GameStateManager::instance->currentGameState() == _gameState, false);
  }
}

void GameStatePanel::OnGameStateChanged(GameState newState, GameState) {
  _myPanel->SetEnabled(newState == _gameState, false);
}

}  // namespace Game
