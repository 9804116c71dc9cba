/*
 * Edits a sequence through its handle. Each builder call resolves the handle to its timeline,
 * turns the requested position into a start time and lets SequenceTimeline::Place check and adopt
 * the item. Builders return the same handle whether or not the item was accepted, so calls can be
 * chained. On a handle that no longer resolves they do nothing and log nothing here.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/CallTweener.h"
#include "engine/tween/HandleAccess.h"
#include "engine/tween/SequenceTimeline.h"

namespace engine {
using tweening::Animation;
using tweening::HandleAccess;
using tweening::SequenceTimeline;

namespace {

enum class At { End, LastStart, Time };

// Null for a handle that resolves to nothing, and also for one that names another kind of
// animation.
SequenceTimeline* Timeline(const Sequence& s) { return dynamic_cast<SequenceTimeline*>(HandleAccess::Resolve(s)); }

// The start is read before placing, because placing moves both end() and lastStart(). `child` may
// be null; the timeline reports that.
void Place(SequenceTimeline& timeline, Animation* child, At at, double time, const char* op) {
  double start = at == At::End ? timeline.end() : at == At::LastStart ? timeline.lastStart() : time;
  timeline.Place(child, start, op);
}

// A sequence callback is a zero-length item; one the sequence refuses is dropped, never left to
// run on its own.
void PlaceCallback(const Sequence& s, std::function<void()> callback, At at, double time, const char* op) {
  SequenceTimeline* timeline = Timeline(s);
  if (!timeline) return;
  if (!callback) {
    Log::Error("{}: no callback given", op);
    return;
  }
  // The manager must own the call before it is placed, since the timeline stores only a raw
  // pointer.
  Animation* call = TweenManager::Get().Add(
      std::make_unique<tweening::CallTweener>("Callback", "sequence callback", 0.0, std::move(callback)));
  Place(*timeline, call, at, time, op);
  // A parent is set only on acceptance, so its absence means refusal.
  if (!call->parent) call->killed = true;
}

}  // namespace

Sequence Sequence::Create(Object* owner) {
  auto timeline = std::make_unique<SequenceTimeline>();
  timeline->Bind(owner);
  return HandleAccess::Add<Sequence>(std::move(timeline));
}

Sequence Sequence::Append(Tween tween) {
  if (SequenceTimeline* timeline = Timeline(*this)) {
    Place(*timeline, HandleAccess::Resolve(tween), At::End, 0, "Sequence::Append");
  }
  return *this;
}

Sequence Sequence::Join(Tween tween) {
  if (SequenceTimeline* timeline = Timeline(*this)) {
    Place(*timeline, HandleAccess::Resolve(tween), At::LastStart, 0, "Sequence::Join");
  }
  return *this;
}

// `time` is passed on unchecked; the timeline replaces a negative or NaN start with 0.
Sequence Sequence::Insert(float time, Tween tween) {
  if (SequenceTimeline* timeline = Timeline(*this)) {
    Place(*timeline, HandleAccess::Resolve(tween), At::Time, time, "Sequence::Insert");
  }
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
  if (SequenceTimeline* timeline = Timeline(*this)) timeline->AddInterval(seconds);
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) {
  PlaceCallback(*this, std::move(callback), At::End, 0, "Sequence::AppendCallback");
  return *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) {
  PlaceCallback(*this, std::move(callback), At::Time, time, "Sequence::InsertCallback");
  return *this;
}

}  // namespace engine
