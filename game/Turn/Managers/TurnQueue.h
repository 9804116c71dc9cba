#pragma once
// Game::TurnQueue — the state machine that drives every fight: it holds the current TurnStep,
// moves it one step when asked and announces each step through TurnStepChanged. Each step has an
// owner elsewhere that does the step's work when it hears the step and then calls NextStep; exactly
// one listener advances each step.
//
// NextStep():
// 1. PreviousStep takes CurrentStep;
// 2. CurrentStep moves one step on (from None to TurnStart; from FinishCombatCheck back round to
//    TurnStart);
// 3. TurnStepChanged(CurrentStep) is raised (when anyone listens);
// 4. when the listeners have returned, CurrentStep is read again: if it is TurnStart the call goes
//    back to 1, else it returns. TurnStart is therefore never a resting step.
// NextStep may be called from inside a TurnStepChanged handler: the inner call runs to its end
// (its own pass through TurnStart included) before the handler returns, and the listeners after
// that handler still receive the outer, older step while CurrentStep is already the newer one.
//
// Resets (nothing is announced):
// - entering Gameplay (GameStateManager::GameStateChanged): PreviousStep takes CurrentStep,
//   CurrentStep becomes None;
// - a GameModeChanged to any mode but Story (a fight starts): the same, and the walk-in wait
//   starts: after _turnConfig->waveWalkInTime seconds of game time it calls NextStep once, which
//   announces TurnStart and PlayerInput.
// Every reset cancels a walk-in wait that is still pending, so one fight start gives exactly one
// first NextStep. The queue listens to both notifications while enabled; a pending wait runs on
// until it ends, a reset cancels it, or the queue's object is deactivated or destroyed.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "game/GameMode/GameMode.h"
#include "game/GameState/GameState.h"
#include "game/Turn/TurnStep.h"
#include "game/Utils/Singleton.h"

namespace Game {

class TurnConfig;

class TurnQueue : public Singleton<TurnQueue> {
 public:
  static inline engine::Event<TurnStep> TurnStepChanged;

  TurnStep CurrentStep() const { return _currentStep; }
  TurnStep PreviousStep() const { return _previousStep; }

  void NextStep();
  // The fight-start reset: CurrentStep to None (silently) and a fresh walk-in wait.
  void ResetTurn();

  static void Describe(engine::Fields<TurnQueue> f);

 protected:
  void OnAwake() override;

 private:
  engine::Routine WaveWalkInDelay();
  // PreviousStep takes CurrentStep, CurrentStep becomes None, a pending walk-in wait ends.
  void ClearStep();
  void OnGameStateChanged(GameState newState, GameState previousState);
  void OnGameModeChanged(GameMode mode);

  engine::Ref<TurnConfig> _turnConfig;
  TurnStep _currentStep = TurnStep::None;
  TurnStep _previousStep = TurnStep::None;
  engine::RoutineHandle _walkIn;
};

}  // namespace Game
