/*
 * Holds the current turn step and announces each advance through TurnStepChanged. Listeners call
 * NextStep to move on, while state and mode changes clear the step or restart the walk-in wait
 * that leads to the first one.
 */
#include "game/Turn/Managers/TurnQueue.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Turn/Config/TurnConfig.h"

ENGINE_REGISTER(Game::TurnQueue);

namespace Game {

void TurnQueue::Describe(engine::Fields<TurnQueue> f) {
  Singleton::Describe(f);
  f.Add("_turnConfig", &TurnQueue::_turnConfig);
}

void TurnQueue::OnAwake() {
  ListenWhileEnabled(GameStateManager::GameStateChanged, &TurnQueue::OnGameStateChanged);
  ListenWhileEnabled(GameModeManager::GameModeChanged, &TurnQueue::OnGameModeChanged);
}

void TurnQueue::NextStep() {
  // TurnStart is announced and then passed at once, so a wrap from the last step raises two
  // events. The condition reads the field after the listeners have run, so a nested NextStep that
  // moved past TurnStart also ends the loop.
  do {
    _previousStep = _currentStep;
    _currentStep =
        _currentStep < kLastTurnStep ? static_cast<TurnStep>(static_cast<int>(_currentStep) + 1) : TurnStep::TurnStart;
    TurnStepChanged.Raise(_currentStep);
  } while (_currentStep == TurnStep::TurnStart);
}

void TurnQueue::ClearStep() {
  // A wait left running would call NextStep after the clear; stopping it also keeps ResetTurn to
  // one pending wait.
  StopCoroutine(_walkIn);
  _previousStep = _currentStep;
  // Set without raising TurnStepChanged, so listeners are not told of a clear.
  _currentStep = TurnStep::None;
}

void TurnQueue::ResetTurn() {
  ClearStep();
  _walkIn = StartCoroutine(WaveWalkInDelay(), "TurnQueue.WaveWalkInDelay");
}

engine::Routine TurnQueue::WaveWalkInDelay() {
  co_await engine::WaitForSeconds(_turnConfig->waveWalkInTime);
  _walkIn = {};  // no longer pending: a reset from inside the first steps starts a wait of its own
  NextStep();
}

void TurnQueue::OnGameStateChanged(GameState newState, GameState) {
  if (newState == GameState::Gameplay) ClearStep();
}

void TurnQueue::OnGameModeChanged(GameMode mode) {
  if (mode != GameMode::Story) ResetTurn();
}

}  // namespace Game
