#pragma once
// engine::AnimatorController — the states, parameters and transitions an Animator runs.
//
//   {"type": "AnimatorController", "name": "Hero",
//    "parameters": [{"name": "isRunning", "type": "Bool"}, {"name": "attack", "type": "Trigger"},
//                   {"name": "speed", "type": "Float", "defaultFloat": 1}],
//    "defaultState": "Idle",
//    "states": [{"name": "Idle", "clip": "HeroIdle"}, {"name": "Run", "clip": "HeroRun", "speed": 1.5},
//               {"name": "Attack", "clip": "HeroAttack"}],
//    "transitions": [
//      {"from": "Idle", "to": "Run", "conditions": [{"parameter": "isRunning", "mode": "If"}]},
//      {"from": "Any", "to": "Attack", "conditions": [{"parameter": "attack", "mode": "If"}]},
//      {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}
//
// Rules (applied by Animator.h):
// - Condition modes: If / IfNot (a bool or trigger is set / not set), Greater / Less (a float
//   against `threshold`).
// - A transition fires when all its conditions hold and, with `hasExitTime`, the state has played
//   at least `exitTime` of its clip's length (1 = once through). Triggers in the conditions of the
//   transition that fires are consumed. One transition per update.
// - "Any" (or an empty `from`) transitions are checked first, in list order, then those from the
//   current state; an "Any" transition does not fire into the state already playing unless
//   `canTransitionToSelf`.
// - A transition with neither conditions nor exit time never fires (logged when the animator
//   starts).
// - No `defaultState` means the first state.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Asset.h"
#include "engine/render/AnimationClip.h"

namespace engine {

template <typename T>
class Fields;

enum class AnimatorParameterType { Bool, Float, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  bool defaultBool = false;
  float defaultFloat = 0;
  static void Describe(Fields<AnimatorParameter> f);
};

struct AnimatorState {
  std::string name;
  Ref<AnimationClip> clip;
  float speed = 1;
  static void Describe(Fields<AnimatorState> f);
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
  static void Describe(Fields<AnimatorCondition> f);
};

struct AnimatorTransition {
  std::string from;  // a state name, or "Any"
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  bool canTransitionToSelf = false;
  static void Describe(Fields<AnimatorTransition> f);
};

class AnimatorController : public Asset {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;

  // The index of the state called `name`, or -1.
  int FindState(const std::string& name) const;
  int defaultStateIndex() const;  // -1 without states

  static void Describe(Fields<AnimatorController> f);
};

}  // namespace engine
