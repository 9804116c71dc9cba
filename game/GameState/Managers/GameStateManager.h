#pragma once
// Game::GameStateManager — holds the game's top-level state and the result of the last level.
// It decides nothing itself: callers set the state and the result, listeners react.
//
// - ChangeState(s): previousGameState takes the current state, currentGameState becomes s, then
//   GameStateChanged(s, previous) is raised. Setting the current state again raises again, with
//   both arguments equal.
// - ChangeGameResult(r): stores r and raises GameResultChanged(r); again no test for an unchanged
//   value. Callers that set both set the state first.
// - In its creation step it joins GameLoader::GameLoaded for as long as it lives (it leaves when
//   destroyed); on GameLoaded it enters MainMenu with result None.
//
// Events are raised synchronously inside the changing call, listeners in the order they joined; a
// listener that changes the state from its handler starts a nested pass before the outer pass
// reaches the remaining listeners (which then receive the older values).
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/GameState/GameState.h"
#include "game/Utils/Singleton.h"

namespace Game {

class GameStateManager : public Singleton<GameStateManager> {
 public:
  // (new state, previous state)
  static inline engine::Event<GameState, GameState> GameStateChanged;
  static inline engine::Event<GameResult> GameResultChanged;

  void ChangeState(GameState newState);
  void ChangeGameResult(GameResult newResult);

  GameState currentGameState() const { return _currentGameState; }
  GameState previousGameState() const { return _previousGameState; }
  GameResult currentGameResult() const { return _currentGameResult; }

 protected:
  void OnAwake() override;

 private:
  void OnGameLoaded();

  GameState _currentGameState = GameState::None;
  GameState _previousGameState = GameState::None;
  GameResult _currentGameResult = GameResult::None;
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
