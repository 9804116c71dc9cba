/*
 * Runs a state machine each frame and poses its object from the current state's clip. Update first
 * brings the parameter values in line with the controller, then either takes one transition or
 * advances the state's time, applies the clip, and asks the runtime for more frames while the
 * state is still moving. Setters and getters share one list of values keyed by name hash, and they
 * sync it themselves, so they can be called before the first Update.
 */
#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/RenderFields.h"

namespace engine {
namespace {

const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Bool: return "Bool";
    case AnimatorParameterType::Float: return "Float";
    case AnimatorParameterType::Trigger: return "Trigger";
  }
  return "?";
}

bool IsAny(const std::string& from) { return from.empty() || from == "Any"; }

}  // namespace

void Animator::Describe(Fields<Animator> f) {
  f.Add("controller", &Animator::controller);
  f.Add("speed", &Animator::speed);
}

int Animator::StringToHash(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char c : name) {
    // The cast makes bytes above 127 hash the same whether or not char is signed, which keeps ids
    // equal across platforms.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// Rebuilds the value list when the controller pointer differs from the one last synced and does
// nothing otherwise, so it is cheap to call before every access. A sync without a controller
// records null but keeps the values; setting any controller after that runs the full check.
void Animator::SyncParameters() {
  const AnimatorController* c = controller.get();
  if (c == syncedWith_) return;
  syncedWith_ = c;
  if (!c) return;
  // Values given before the controller was known are checked now and kept where they fit.
  std::vector<Value> given = std::move(values_);
  values_.clear();
  for (auto& p : c->parameters) {
    Value v{StringToHash(p.name), p.type, p.type == AnimatorParameterType::Bool && p.defaultBool, p.defaultFloat,
            p.name};
    values_.push_back(v);
  }
  // Earlier values override the defaults where both id and type match. This also covers a swap
  // between two controllers: a Float set under the first survives if the second declares the same
  // Float.
  for (auto& g : given) {
    auto it = std::find_if(values_.begin(), values_.end(), [&](const Value& v) { return v.id == g.id; });
    if (it == values_.end() || it->type != g.type) {
      Log::Warning("Animator '{}': controller '{}' has no {} parameter '{}'; value dropped", name(), c->name(),
                   TypeName(g.type), g.name.empty() ? std::to_string(g.id) : g.name);
      continue;
    }
    it->set = g.set;
    it->number = g.number;
  }
}

// The returned pointer leads into values_, so use it before anything can add a value or resync.
Animator::Value* Animator::Access(int id, std::string_view given, AnimatorParameterType type, const char* call) {
  SyncParameters();
  auto it = std::find_if(values_.begin(), values_.end(), [&](const Value& v) { return v.id == id; });
  std::string label = !given.empty() ? fmt::format("'{}'", given) : fmt::format("id {}", id);
  if (!controller) {
    if (!warnedNoController_) {
      Log::Warning("Animator '{}' has no controller; parameters are kept until one is set", name());
      warnedNoController_ = true;
    }
    // With no controller, the first call for an id creates the entry and fixes its type; a later
    // call with another type falls through to the mismatch warning below.
    if (it == values_.end()) {
      values_.push_back({id, type, false, 0, std::string(given)});
      return &values_.back();
    }
  }
  if (it == values_.end()) {
    Log::Warning("Animator '{}': {}: no parameter {} in controller '{}'", name(), call, label, controller->name());
    return nullptr;
  }
  if (it->type != type) {
    Log::Warning("Animator '{}': {}: parameter {} is a {}, not a {}", name(), call, label, TypeName(it->type),
                 TypeName(type));
    return nullptr;
  }
  return &*it;
}

const Animator::Value* Animator::Find(int id) const {
  // Syncing here lets a getter see the controller's defaults even before the first Update.
  const_cast<Animator*>(this)->SyncParameters();
  auto it = std::find_if(values_.begin(), values_.end(), [&](const Value& v) { return v.id == id; });
  return it == values_.end() ? nullptr : &*it;
}

void Animator::SetBool(int id, bool value) { SetBool(id, {}, value); }
void Animator::SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), name, value); }
void Animator::SetBool(int id, std::string_view name, bool value) {
  if (Value* v = Access(id, name, AnimatorParameterType::Bool, "SetBool")) v->set = value;
}
void Animator::SetFloat(int id, float value) { SetFloat(id, {}, value); }
void Animator::SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), name, value); }
void Animator::SetFloat(int id, std::string_view name, float value) {
  if (Value* v = Access(id, name, AnimatorParameterType::Float, "SetFloat")) v->number = value;
}
void Animator::SetTrigger(int id) { SetTrigger(id, {}, true); }
void Animator::SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name, true); }
void Animator::ResetTrigger(int id) { SetTrigger(id, {}, false); }
void Animator::ResetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name, false); }
void Animator::SetTrigger(int id, std::string_view name, bool set) {
  if (Value* v = Access(id, name, AnimatorParameterType::Trigger, set ? "SetTrigger" : "ResetTrigger")) v->set = set;
}

bool Animator::GetBool(int id) const {
  const Value* v = Find(id);
  // A trigger reads as false here even while it is set.
  return v && v->type == AnimatorParameterType::Bool && v->set;
}

float Animator::GetFloat(int id) const {
  const Value* v = Find(id);
  return v && v->type == AnimatorParameterType::Float ? v->number : 0.0f;
}

std::string Animator::currentStateName() const {
  const AnimatorController* c = controller.get();
  if (!c || state_ < 0 || state_ >= static_cast<int>(c->states.size())) return {};
  return c->states[static_cast<size_t>(state_)].name;
}

float Animator::normalizedTime() const {
  const AnimatorController* c = controller.get();
  if (!c || state_ < 0 || state_ >= static_cast<int>(c->states.size())) return 0;
  const AnimationClip* clip = c->states[static_cast<size_t>(state_)].clip.get();
  // A missing or zero-length clip counts as one second long. The time is not wrapped, so 3 seconds
  // into a looping 2-second clip gives 1.5, and an exitTime above 1 can ask for several rounds.
  float length = clip && clip->length > 0 ? clip->length : 1.0f;
  return stateTime_ / length;
}

// The invalid index makes the next Update enter the default state; parameter values and set
// triggers are kept.
void Animator::OnEnable() { state_ = -1; }

void Animator::Enter(int state) {
  state_ = state;
  stateTime_ = 0;
}

bool Animator::Holds(const AnimatorTransition& t) const {
  if (t.conditions.empty() && !t.hasExitTime) return false;
  if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
  for (auto& cond : t.conditions) {
    const Value* v = Find(StringToHash(cond.parameter));
    // A parameter that is not found fails the whole transition, even for IfNot.
    if (!v) return false;
    bool ok = false;
    switch (cond.mode) {
      case AnimatorConditionMode::If: ok = v->type != AnimatorParameterType::Float && v->set; break;
      case AnimatorConditionMode::IfNot: ok = v->type != AnimatorParameterType::Float && !v->set; break;
      case AnimatorConditionMode::Greater:
        ok = v->type == AnimatorParameterType::Float && v->number > cond.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = v->type == AnimatorParameterType::Float && v->number < cond.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

int Animator::PickTransition() const {
  const AnimatorController& c = *controller;
  const std::string current = currentStateName();
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < c.transitions.size(); ++i) {
      const AnimatorTransition& t = c.transitions[i];
      bool any = IsAny(t.from);
      // The first pass looks only at Any transitions and the second only at those leaving the
      // current state, so a matching Any wins even when it is listed later.
      if (pass == 0 ? !any : (any || t.from != current)) continue;
      if (any && t.to == current && !t.canTransitionToSelf) continue;
      if (c.FindState(t.to) < 0) continue;
      if (Holds(t)) return static_cast<int>(i);
    }
  }
  return -1;
}

bool Animator::Moving(const AnimatorController& c) const {
  const AnimatorState& s = c.states[static_cast<size_t>(state_)];
  // A zero product freezes the state's time, so neither the clip nor an exit time can progress.
  if (speed * s.speed == 0) return false;
  if (const AnimationClip* clip = s.clip.get(); clip && clip->ChangesAfter(clip->ClipTime(stateTime_))) return true;
  const std::string current = currentStateName();
  return std::any_of(c.transitions.begin(), c.transitions.end(), [&](const AnimatorTransition& t) {
    return t.hasExitTime && (IsAny(t.from) || t.from == current) && normalizedTime() < t.exitTime;
  });
}

void Animator::Update() {
  const AnimatorController* c = controller.get();
  if (!c || c->states.empty()) return;
  SyncParameters();
  if (!checkedTransitions_) {
    checkedTransitions_ = true;
    for (auto& t : c->transitions) {
      if (c->FindState(t.to) < 0)
        Log::Warning("Animator '{}': controller '{}' has a transition to unknown state '{}'", name(), c->name(), t.to);
      else if (t.conditions.empty() && !t.hasExitTime)
        Log::Warning(
            "Animator '{}': controller '{}': transition {} -> {} has no condition and no exit time; it never fires",
            name(), c->name(), t.from, t.to);
    }
  }
  // Catches the first update after enabling and a swap to a controller with too few states for the
  // old index. The default index cannot be -1 here, as states is known to be non-empty.
  if (state_ < 0 || state_ >= static_cast<int>(c->states.size())) Enter(c->defaultStateIndex());

  int fired = PickTransition();
  if (fired >= 0) Runtime::Get().KeepAwake("animators");  // the new state plays from the next frame
  if (fired >= 0) {
    const AnimatorTransition& t = c->transitions[static_cast<size_t>(fired)];
    // Only the fired transition's triggers are cleared, so a trigger named only by other
    // transitions stays set. Bools and floats keep their values.
    for (auto& cond : t.conditions) {
      int id = StringToHash(cond.parameter);
      auto it = std::find_if(values_.begin(), values_.end(), [&](const Value& v) { return v.id == id; });
      if (it != values_.end() && it->type == AnimatorParameterType::Trigger) it->set = false;
    }
    Enter(c->FindState(t.to));
  } else {
    // Time moves only on updates without a transition, so a state entered by one is first posed at
    // time 0. With deltaTime 0.02, speed 2 and state speed 1.5, this adds 0.06 seconds.
    stateTime_ += Time::deltaTime() * speed * c->states[static_cast<size_t>(state_)].speed;
  }
  const AnimatorState& s = c->states[static_cast<size_t>(state_)];
  if (const AnimationClip* clip = s.clip.get()) clip->Apply(*gameObject(), clip->ClipTime(stateTime_));
  if (Moving(*c)) Runtime::Get().KeepAwake("animators");
}

}  // namespace engine
