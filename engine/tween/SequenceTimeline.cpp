/*
 * Lays out child animations on a line of time and drives them from one inner playhead. Place and
 * AddInterval build the layout, Begin sorts it and collects the stops, and Play turns a loop and
 * position into a target for MoveInner. MoveInner relies on that sorting, so the layout must be
 * fixed by the time Begin runs.
 */
#include "engine/tween/SequenceTimeline.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::tweening {

// `time` is tested as well as `begun` because a sequence still waiting out its delay has moved its
// playhead without beginning. Refusing nested sequences also rules out cycles: once A holds B, B
// cannot take A.
bool SequenceTimeline::Editable(const char* op) const {
  if (begun || time != 0) {
    Log::Error("{}: sequence '{}' has already started; build a sequence before it plays", op, name);
    return false;
  }
  if (parent) {
    Log::Error("{}: sequence '{}' is nested in another sequence; build a sequence before nesting it", op, name);
    return false;
  }
  return true;
}

// Every refusal comes before the first change, so a rejected child stays as it was.
bool SequenceTimeline::Place(Animation* child, double start, const char* op) {
  if (!Editable(op)) return false;
  if (!child || child->stopped()) {
    Log::Error("{}: the tween added to sequence '{}' is not active", op, name);
    return false;
  }
  if (child == this) {
    Log::Error("{}: sequence '{}' cannot contain itself", op, name);
    return false;
  }
  if (child->parent) {
    Log::Error("{}: tween '{}' is already in a sequence", op, child->name);
    return false;
  }
  if (child->begun || child->time != 0) {
    Log::Error("{}: tween '{}' has already started; only fresh tweens can join a sequence", op, child->name);
    return false;
  }
  if (!(start >= 0)) {
    Log::Warning("{}: start time {} in sequence '{}' is not a positive number; using 0", op, start, name);
    start = 0;
  }
  // Must precede fullDuration() below, which would otherwise be infinite and stretch the sequence
  // without end.
  if (child->infinite()) {
    Log::Warning("{}: tween '{}' loops forever; inside a sequence it runs one loop", op, child->name);
    child->loops = 1;
  }
  if (child->speedBased) {
    Log::Warning("{}: tween '{}' is speed-based; inside a sequence its speed is read as a duration", op, child->name);
    child->speedBased = false;
  }
  child->parent = this;
  child->paused = false;
  double end = start + child->fullDuration();
  items_.push_back({start, end, child});
  lastStart_ = start;
  // A short item inserted early leaves the end alone: with the end at 1.1, one spanning 0.2 to 0.5
  // keeps it there.
  duration = std::max(duration, end);
  return true;
}

bool SequenceTimeline::AddInterval(float seconds) {
  if (!Editable("Sequence::AppendInterval")) return false;
  if (!(seconds >= 0)) {
    Log::Warning("Sequence::AppendInterval: interval {} s in sequence '{}' is not a positive number; using 0", seconds,
                 name);
    seconds = 0;
  }
  // The interval counts as the last placed item: after an end of 0.3, adding 0.2 puts the next
  // Join at 0.3 and the next Append at 0.5.
  lastStart_ = duration;
  duration += seconds;
  return true;
}

void SequenceTimeline::ForEachChild(const std::function<void(Animation&)>& f) const {
  for (const Item& item : items_) f(*item.animation);
}

void SequenceTimeline::Begin() {
  // Stable, so items with equal starts keep the order in which they were placed.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
  stops_.clear();
  for (const Item& item : items_) {
    stops_.push_back(item.start);
    stops_.push_back(item.end);
  }
  std::sort(stops_.begin(), stops_.end());
  stops_.erase(std::unique(stops_.begin(), stops_.end()), stops_.end());
}

void SequenceTimeline::Play(long long loopIndex, double pos, bool silent) {
  if (loopIndex != innerLoop_) {
    // Restart loops jump to the start of the next loop (or the end of the previous one when
    // driven backwards); yoyo loops turn round where they are.
    if (loopType == LoopType::Restart) MoveInner(loopIndex > innerLoop_ ? 0 : duration, true);
    innerLoop_ = loopIndex;
    if (stopped()) return;
  }
  // On a yoyo's way back the position is mirrored: with a duration of 1.1, pos 0.3 becomes 0.8.
  MoveInner(yoyoBack(loopIndex) ? duration - pos : pos, silent);
}

void SequenceTimeline::MoveInner(double to, bool silent) {
  double prev = inner_;
  // Equality takes this branch and still makes one pass, so a callback at time 0 is reached even
  // when the playhead has not moved.
  if (to >= prev) {
    auto next = std::upper_bound(stops_.begin(), stops_.end(), prev);
    for (;;) {
      double x = next != stops_.end() && *next < to ? *next++ : to;
      for (Item& item : items_) {
        // Both bounds are inclusive, so an item that only touches the stretch, such as a
        // zero-length one, is still driven.
        if (item.start > x || item.end < prev) continue;
        item.animation->SetTime(x - item.start, silent);
        // A child's callback may have killed this sequence; inner_ then stays at the last finished
        // stop.
        if (stopped()) return;
      }
      inner_ = prev = x;
      if (x >= to) return;
    }
  }
  auto next = std::lower_bound(stops_.begin(), stops_.end(), prev);
  for (;;) {
    // Steps to the nearest earlier stop still above `to`. Moving from 0.5 to 0.1 with stops 0, 0.3
    // and 0.5 visits 0.3, then 0.1.
    double x = next != stops_.begin() && *(next - 1) > to ? *--next : to;
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
      if (item->start > prev || item->end < x) continue;
      // Can be negative: an item starting at 0.3 gets -0.2 when the playhead goes from 0.3 to 0.1,
      // which takes it back before its start.
      item->animation->SetTime(x - item->start, silent);
      if (stopped()) return;
    }
    inner_ = prev = x;
    if (x <= to) return;
  }
}

}  // namespace engine::tweening
