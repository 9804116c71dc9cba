/*
 * Lists the fields of the controller asset and its parts, and resolves state names to indices.
 * Transitions and the default state refer to states by name, and Animator turns those names into
 * indices through the two lookups at the end.
 */
#include "engine/render/AnimatorController.h"

#include "engine/render/RenderFields.h"

ENGINE_ENUM(engine::AnimatorParameterType, Bool, Float, Trigger);
ENGINE_ENUM(engine::AnimatorConditionMode, If, IfNot, Greater, Less);

namespace engine {

void AnimatorParameter::Describe(Fields<AnimatorParameter> f) {
  f.Add("name", &AnimatorParameter::name);
  f.Add("type", &AnimatorParameter::type);
  f.Add("defaultBool", &AnimatorParameter::defaultBool);
  f.Add("defaultFloat", &AnimatorParameter::defaultFloat);
}

void AnimatorState::Describe(Fields<AnimatorState> f) {
  f.Add("name", &AnimatorState::name);
  f.Add("clip", &AnimatorState::clip);
  f.Add("speed", &AnimatorState::speed);
}

void AnimatorCondition::Describe(Fields<AnimatorCondition> f) {
  f.Add("parameter", &AnimatorCondition::parameter);
  f.Add("mode", &AnimatorCondition::mode);
  f.Add("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Describe(Fields<AnimatorTransition> f) {
  f.Add("from", &AnimatorTransition::from);
  f.Add("to", &AnimatorTransition::to);
  f.Add("conditions", &AnimatorTransition::conditions);
  f.Add("hasExitTime", &AnimatorTransition::hasExitTime);
  f.Add("exitTime", &AnimatorTransition::exitTime);
  f.Add("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}

// These strings match the keys of the JSON sample in the header, so after a rename, assets written
// with the old key would no longer line up.
void AnimatorController::Describe(Fields<AnimatorController> f) {
  f.Add("parameters", &AnimatorController::parameters);
  f.Add("states", &AnimatorController::states);
  f.Add("transitions", &AnimatorController::transitions);
  f.Add("defaultState", &AnimatorController::defaultState);
}

// Scans in list order for an exact, case-sensitive match, so of two states with the same name the
// first is found.
int AnimatorController::FindState(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::defaultStateIndex() const {
  if (states.empty()) return -1;
  if (defaultState.empty()) return 0;
  int i = FindState(defaultState);
  // An unknown default name falls back to the first state without a message.
  return i >= 0 ? i : 0;
}

}  // namespace engine
