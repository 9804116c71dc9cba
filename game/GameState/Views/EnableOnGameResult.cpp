/*
 * Switches its whole object on or off by comparing each announced result with the configured one.
 */
#include "game/GameState/Views/EnableOnGameResult.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameState/Managers/GameStateManager.h"

ENGINE_REGISTER(Game::EnableOnGameResult);

namespace Game {

void EnableOnGameResult::Describe(engine::Fields<EnableOnGameResult> f) {
  f.Add("gameResult", &EnableOnGameResult::gameResult);
}

void EnableOnGameResult::Awake() {
  _subscriptions.push_back(
      GameStateManager::GameResultChanged.Subscribe(this, &EnableOnGameResult::OnGameResultChanged));
}

// With gameResult Success, a Failure deactivates the object and a later Success activates it
// again.
void EnableOnGameResult::OnGameResultChanged(GameResult result) { gameObject()->SetActive(result == gameResult); }

}  // namespace Game
