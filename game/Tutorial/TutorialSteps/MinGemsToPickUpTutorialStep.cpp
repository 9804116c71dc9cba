/*
 * Writes a minimum link length into the input controller as soon as the step is enabled, then
 * advances.
 */
#include "game/Tutorial/TutorialSteps/MinGemsToPickUpTutorialStep.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/Input/Managers/GemInputController.h"

ENGINE_REGISTER(Game::MinGemsToPickUpTutorialStep);

namespace Game {

void MinGemsToPickUpTutorialStep::Describe(engine::Fields<MinGemsToPickUpTutorialStep> f) {
  f.Add("minGems", &MinGemsToPickUpTutorialStep::minGems);
}

void MinGemsToPickUpTutorialStep::OnEnable() {
  // Corrected in a local, so minGems keeps its authored value for the warning: 0 and -3 both give
  // 1.
  int value = minGems;
  if (value < 1) {
    engine::Log::Warning("MinGemsToPickUpTutorialStep on '{}': minGems {} is below 1; 1 is used", name(), minGems);
    value = 1;
  }
  GemInputController::instance->minGemsToPickUp = value;
  Advance();
}

}  // namespace Game
