/*
 * Passes component changes on to the engine's shared services: destruction to Runtime's queue,
 * enabling to Lifecycle, and routines to Runtime's routines. A behaviour also keeps a list of join
 * functions, which SetListening runs or undoes together as listening is switched on and off.
 */
#include "engine/core/Component.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

Component::~Component() {
  Lifecycle::NoteChange();  // the frame loop's list may name it
  // The Transform goes last, with its object, and reports that itself.
  Transform* t = gameObject_ ? gameObject_->transform() : nullptr;
  if (t && t != this) t->NoteShapeChange();
}

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : Object::name(); }

void Component::SetName(std::string name) {
  if (gameObject_)
    gameObject_->SetName(std::move(name));
  else
    Object::SetName(std::move(name));
}

bool Component::isActiveAndEnabled() const { return gameObject_ && gameObject_->activeInHierarchy() && enabled(); }

void Component::RequestDestroy() {
  if (dynamic_cast<Transform*>(this)) {
    Log::Error("cannot destroy the Transform of '{}'; destroy the object instead", name());
    // The request is refused, so the mark is cleared and the Transform does not stay flagged as
    // being destroyed.
    life()->destroying = false;
    return;
  }
  Runtime::Get().QueueDestroy(this);
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an object only the flag changes, as there is no active state to bring in line.
  if (gameObject()) Lifecycle::SyncComponent(*this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine, std::string name) {
  if (!gameObject() || !gameObject()->activeInHierarchy()) {
    Log::Error("routine '{}' not started: '{}' is inactive", name, this->name());
    // An empty routine is started in place of the given one, so the caller still gets a handle.
    return Runtime::Get().routines().Start(Routine{}, this, std::move(name));
  }
  return Runtime::Get().routines().Start(std::move(routine), this, std::move(name));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) { Runtime::Get().routines().Stop(handle); }

void Behaviour::Listen(std::function<Subscription()> join) {
  // While not listening, the subscription stays empty until SetListening(true) joins it.
  listenings_.push_back({std::move(join), {}});
  if (listening_) listenings_.back().joined = listenings_.back().join();
}

void Behaviour::SetListening(bool on) {
  listening_ = on;
  // By index: a handler may add listenings while joins run.
  for (size_t i = 0; i < listenings_.size(); ++i) {
    if (on)
      listenings_[i].joined = listenings_[i].join();
    else
      listenings_[i].joined.Reset();
  }
}

void Behaviour::StopAllCoroutines() { Runtime::Get().routines().StopAll(this); }

}  // namespace engine
