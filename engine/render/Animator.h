#pragma once
// engine::Animator — runs an AnimatorController on its object: parameters by name or by id,
// states that play AnimationClips, transitions between them (rules in AnimatorController.h).
//
// - Parameters start at the controller's defaults. Setting one the controller does not declare,
//   or with the wrong type, logs a warning and changes nothing. Without a controller values are
//   kept as given (one warning per animator) and checked once a controller is set.
// - Ids: StringToHash(name) (a stable 32-bit hash of the name) stands for the name in every call.
// - Calls while the object is inactive are kept: parameters keep their values and triggers stay
//   set until a transition consumes them or ResetTrigger clears them.
// - Each time the animator becomes active and enabled it starts over in the default state; every
//   Update it checks the transitions, advances the state's time by Time::deltaTime() * `speed`
//   * the state's speed, and applies the state's clip at that time.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/AnimatorController.h"

namespace engine {

class Animator : public Behaviour {
 public:
  Ref<AnimatorController> controller;
  float speed = 1;

  static int StringToHash(std::string_view name);

  void SetBool(std::string_view name, bool value);
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;
  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);

  // The playing state's name ("" before the first update after enabling), its time in seconds
  // and that time as a fraction of its clip's length.
  std::string currentStateName() const;
  bool IsInState(std::string_view name) const { return currentStateName() == name; }
  float stateTime() const { return stateTime_; }
  float normalizedTime() const;

  static void Describe(Fields<Animator> f);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  struct Value {
    int id = 0;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool set = false;  // Bool and Trigger
    float number = 0;  // Float
    std::string name;  // for messages; empty when only the id is known
  };
  // The value for `id`, checking it against the controller; null (after a warning) when refused.
  // `name` is the caller's spelling when it gave one, for messages.
  Value* Access(int id, std::string_view name, AnimatorParameterType type, const char* call);
  const Value* Find(int id) const;
  void SetBool(int id, std::string_view name, bool value);
  void SetFloat(int id, std::string_view name, float value);
  void SetTrigger(int id, std::string_view name, bool set);
  void SyncParameters();
  void Enter(int state);
  bool Holds(const AnimatorTransition& t) const;
  int PickTransition() const;
  // Whether the current state still changes with time: its clip's pose is still to change (it
  // loops through different keys, or keys ahead differ from the pose now) or an exit-time
  // transition is still ahead. While it does, the runtime is kept awake; a clip that has ended or
  // holds one pose asks for no frames.
  bool Moving(const AnimatorController& c) const;

  std::vector<Value> values_;
  const AnimatorController* syncedWith_ = nullptr;
  bool warnedNoController_ = false;
  bool checkedTransitions_ = false;
  int state_ = -1;
  float stateTime_ = 0;
};

}  // namespace engine
