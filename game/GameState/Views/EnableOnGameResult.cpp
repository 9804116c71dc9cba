#include "game/GameState/Views/EnableOnGameResult.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameState/Managers/GameStateManager.h"

ENGINE_REGISTER(Game::EnableOnGameResult);

namespace Game {

void EnableOnGameResult::Describe(engine::Fields<EnableOnGameResult> f) {
  f.Add("gameResult", &EnableOnGameResult::gameResult);
}

void EnableOnGameResult::Awake() {
  GameStateManager::GameResultChanged.Join(this, &EnableOnGameResult::OnGameResultChanged);
}

void EnableOnGameResult::OnDestroy() {
  GameStateManager::GameResultChanged.Leave(this, &EnableOnGameResult::OnGameResultChanged);
}

void EnableOnGameResult::OnGameResultChanged(GameResult result) { gameObject()->SetActive(result == gameResult); }

}  // namespace Game
