#pragma once
// Game::EnableOnGameState — keeps its own object active only in the listed game states.
//
// It joins GameStateManager::GameStateChanged at creation and leaves at destruction (it keeps
// listening while its object is inactive). Right after joining, when the state manager exists, it
// applies the current state; on each state change it activates its object exactly when `states`
// holds the new state. Author its object active (see EnableOnGameResult).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"
#include "game/GameState/GameState.h"

namespace Game {

class EnableOnGameState : public engine::Behaviour {
 public:
  std::vector<GameState> states;

  static void Describe(engine::Fields<EnableOnGameState> f);

 protected:
  void Awake() override;

 private:
  void OnGameStateChanged(GameState newState, GameState previousState);
  void Apply(GameState state);
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
