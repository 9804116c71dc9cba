#include "game/Tutorial/TutorialSteps/WaitForTurnStepTutorialStep.h"

#include "engine/data/TypeRegistry.h"
#include "game/Turn/Managers/TurnQueue.h"

ENGINE_REGISTER(Game::TutorialSteps::WaitForTurnStepTutorialStep);

namespace Game::TutorialSteps {

void WaitForTurnStepTutorialStep::Describe(engine::Fields<WaitForTurnStepTutorialStep> f) {
  f.Add("turnStep", &WaitForTurnStepTutorialStep::turnStep);
}

void WaitForTurnStepTutorialStep::OnEnable() {
  TurnQueue::TurnStepChanged.Join(this, &WaitForTurnStepTutorialStep::OnTurnStepChanged);
  if (TurnQueue::instance && TurnQueue::instance->CurrentStep() == turnStep) Advance();
}

void WaitForTurnStepTutorialStep::OnDisable() {
  TurnQueue::TurnStepChanged.Leave(this, &WaitForTurnStepTutorialStep::OnTurnStepChanged);
}

void WaitForTurnStepTutorialStep::OnTurnStepChanged(TurnStep step) {
  if (step == turnStep) Advance();
}

}  // namespace Game::TutorialSteps
