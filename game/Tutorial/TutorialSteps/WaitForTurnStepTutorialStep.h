#pragma once
// Game::TutorialSteps::WaitForTurnStepTutorialStep — waits, while active, for the turn to reach
// `turnStep`: when activated it joins TurnQueue::TurnStepChanged and then tests the current step
// (advancing at once when it is already `turnStep`, as it is when the step is activated inside
// that step's own announcement); afterwards each announced `turnStep` asks for the next step.
#include "engine/data/Fields.h"
#include "game/Turn/TurnStep.h"
#include "game/Tutorial/TutorialStep.h"

namespace Game::TutorialSteps {

class WaitForTurnStepTutorialStep : public TutorialStep {
 public:
  TurnStep turnStep = TurnStep::PlayerInput;

  static void Describe(engine::Fields<WaitForTurnStepTutorialStep> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnTurnStepChanged(TurnStep step);
};

}  // namespace Game::TutorialSteps
