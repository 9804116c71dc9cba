/*
 * Advances when the turn is at, or arrives at, one chosen step, by testing the queue on activation
 * and listening to it from then on.
 */
#include "game/Tutorial/TutorialSteps/WaitForTurnStepTutorialStep.h"

#include "engine/data/TypeRegistry.h"
#include "game/Turn/Managers/TurnQueue.h"

ENGINE_REGISTER(Game::TutorialSteps::WaitForTurnStepTutorialStep);

namespace Game::TutorialSteps {

void WaitForTurnStepTutorialStep::Describe(engine::Fields<WaitForTurnStepTutorialStep> f) {
  f.Add("turnStep", &WaitForTurnStepTutorialStep::turnStep);
}

void WaitForTurnStepTutorialStep::Awake() {
  ListenWhileEnabled(TurnQueue::TurnStepChanged, &WaitForTurnStepTutorialStep::OnTurnStepChanged);
}

void WaitForTurnStepTutorialStep::OnEnable() {
  // An announcement made before activation is not repeated, so a step enabled while the player is
  // already choosing would miss PlayerInput without this test.
  if (TurnQueue::instance && TurnQueue::instance->CurrentStep() == turnStep) Advance();
}

void WaitForTurnStepTutorialStep::OnTurnStepChanged(TurnStep step) {
  if (step == turnStep) Advance();
}

}  // namespace Game::TutorialSteps
