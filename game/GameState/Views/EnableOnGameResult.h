#pragma once
// Game::EnableOnGameResult — keeps its own object active only while the last result is
// `gameResult`.
//
// It joins GameStateManager::GameResultChanged at creation and leaves at destruction, so it keeps
// listening while its object is inactive; on each result it activates its object exactly when the
// result equals `gameResult`. It does not apply the current result at creation. Author its object
// active: the creation step of an object authored inactive runs only at its first activation.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"
#include "game/GameState/GameState.h"

namespace Game {

class EnableOnGameResult : public engine::Behaviour {
 public:
  GameResult gameResult = GameResult::None;

  static void Describe(engine::Fields<EnableOnGameResult> f);

 protected:
  void Awake() override;

 private:
  void OnGameResultChanged(GameResult result);
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
