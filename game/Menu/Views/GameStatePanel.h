#pragma once
// Game::GameStatePanel — binds the panel on its own object to one game state: the panel is shown
// in `_gameState` and hidden in every other, without hiding other panels.
//
// At creation it takes its panel, joins GameStateManager::GameStateChanged (until it is destroyed,
// so it keeps listening while its panel is hidden) and, when the state manager exists, applies
// the current state at once; every change then calls SetEnabled(newState == _gameState, false).
// Author its object active: a hidden object runs no creation step.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"
#include "game/GameState/GameState.h"

namespace Game {

class BasePanel;

class GameStatePanel : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<GameStatePanel> f);

 protected:
  void Awake() override;

 private:
  void OnGameStateChanged(GameState newState, GameState previousState);

  GameState _gameState = GameState::None;
  engine::Ref<BasePanel> _myPanel;
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
