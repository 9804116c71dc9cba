#pragma once
// Game::ChangeGameStateButton — a button that sets a game state and then a result.
//
// At creation it takes the Button of its own object and joins its click; each click calls
// GameStateManager::instance->ChangeState(_gameState), then ChangeGameResult(_gameResult).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"
#include "game/GameState/GameState.h"

namespace engine {
class Button;
}

namespace Game {

class ChangeGameStateButton : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<ChangeGameStateButton> f);

 protected:
  void Awake() override;

 private:
  void OnClick();

  GameState _gameState = GameState::None;
  GameResult _gameResult = GameResult::None;
  engine::Ref<engine::Button> _button;
  engine::Subscription _clicked;
};

}  // namespace Game
