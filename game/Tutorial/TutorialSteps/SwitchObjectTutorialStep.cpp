/*
 * Switches a target object on or off in OnEnable and advances within the same call.
 */
#include "game/Tutorial/TutorialSteps/SwitchObjectTutorialStep.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::SwitchObjectTutorialStep);

namespace Game {

void SwitchObjectTutorialStep::Describe(engine::Fields<SwitchObjectTutorialStep> f) {
  f.Add("_enableTarget", &SwitchObjectTutorialStep::_enableTarget);
  f.Add("_target", &SwitchObjectTutorialStep::_target);
}

void SwitchObjectTutorialStep::OnEnable() {
  // Done before Advance, so steps activated by that call find the target already switched.
  _target->SetActive(_enableTarget);
  Advance();
}

}  // namespace Game
