/*
 * Switches its object by looking the game state up in a list from content, with one shared test
 * for the state at creation and for later changes.
 */
#include "game/GameState/Views/EnableOnGameState.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "game/GameState/Managers/GameStateManager.h"

ENGINE_REGISTER(Game::EnableOnGameState);

namespace Game {

void EnableOnGameState::Describe(engine::Fields<EnableOnGameState> f) { f.Add("states", &EnableOnGameState::states); }

void EnableOnGameState::Awake() {
  _subscriptions.push_back(GameStateManager::GameStateChanged.Subscribe(this, &EnableOnGameState::OnGameStateChanged));
  if (GameStateManager::instance) Apply(GameStateManager::instance->currentGameState());
}

void EnableOnGameState::OnGameStateChanged(GameState newState, GameState) { Apply(newState); }

void EnableOnGameState::Apply(GameState state) {
  // An empty list matches no state, so the object goes inactive; with MainMenu and GameOver
  // listed, Gameplay turns it off.
  gameObject()->SetActive(std::find(states.begin(), states.end(), state) != states.end());
}

}  // namespace Game
