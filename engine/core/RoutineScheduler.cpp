/*
 * Keeps the started routines in a list of boxed entries and resumes them in that order. Start
 * appends an entry and runs it at once; Tick passes the live entries through Resume, which ends in
 * Finish when a routine is over or was asked to stop. A finished entry has an empty handle but
 * stays in the list until Tick sweeps it out at its end, so loops over the list test the handle
 * first. NextWake turns the remaining waits into the time until which the main loop may sleep.
 */
#include "engine/core/RoutineScheduler.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  StopAll();
  entries_.clear();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner, std::string name) {
  auto state = std::make_shared<RoutineHandle::State>();
  ++started_;
  state->name = name.empty() ? fmt::format("routine #{}", started_) : std::move(name);
  if (!routine.valid()) {
    state->ended = true;
    return RoutineHandle(state);
  }
  auto entry = std::make_unique<Entry>();
  entry->handle = routine.Release();
  entry->owner = owner;
  if (owner) entry->ownerLife = owner->life();
  entry->state = state;
  // The routine may start others and make entries_ grow; the entry is boxed, so this reference
  // stays valid.
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  Resume(e);
  return RoutineHandle(state);
}

void RoutineScheduler::Resume(Entry& e) {
  e.running = true;
  bool running = Routine::Advance(e.handle);
  e.running = false;
  if (!running) {
    if (auto error = e.handle.promise().error) {
      // The body may have destroyed its own owner, so the owner is passed on only while its life
      // record says it is alive.
      Guarded("routine", e.ownerLife && e.ownerLife->alive ? e.owner : nullptr, [&] { std::rethrow_exception(error); });
    }
    Finish(e);
  } else if (e.stopRequested) {
    Finish(e);
  }
}

void RoutineScheduler::Finish(Entry& e) {
  if (e.handle) {
    e.handle.destroy();  // runs the destructors of the routine's locals, nested ones included
    e.handle = {};
  }
  e.state->ended = true;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  for (auto& e : entries_) {
    if (e->state == handle.state_ && e->handle) {
      // Destroying a coroutine while it executes is undefined, so a routine that stops itself is
      // only marked here, and Resume finishes it once it has suspended.
      if (e->running)
        e->stopRequested = true;
      else
        Finish(*e);
    }
  }
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& e : entries_) {
    if (e->owner == owner && e->handle) {
      if (e->running)
        e->stopRequested = true;
      else
        Finish(*e);
    }
  }
}

void RoutineScheduler::StopAll() {
  for (auto& e : entries_) {
    if (!e->handle) continue;
    if (e->running)
      e->stopRequested = true;
    else
      Finish(*e);
  }
}

void RoutineScheduler::Tick() {
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (!e.handle) continue;
    if (e.ownerLife && (!e.ownerLife->alive)) {
      Finish(e);
      continue;
    }
    Resume(e);
  }
  // Erasing waits until the loop is over, since the indices must not shift under it.
  std::erase_if(entries_, [](auto& e) { return !e->handle; });
}

namespace {
// The unscaled time at which `h`'s wait may be over (see NextWake).
double WakeOf(Routine::Handle h) {
  const double now = Time::unscaledTimeAsDouble();
  if (!h || h.done()) return now;
  const RoutineWait& w = h.promise().wait;
  switch (w.kind) {
    case RoutineWait::Kind::Nested: return WakeOf(Routine::Handle::from_address(w.nested.address()));
    case RoutineWait::Kind::GameTime:
      if (Time::timeScale() <= 0) return std::numeric_limits<double>::infinity();
      // With now 20, game time 10, deadline 12 and time scale 0.5 this gives 20 + 2 / 0.5 = 24; a
      // deadline already passed gives now.
      return std::max(now, now + (w.deadline - Time::timeAsDouble()) / Time::timeScale());
    case RoutineWait::Kind::UnscaledTime: return std::max(now, w.deadline);
    default: return now;
  }
}
}  // namespace

double RoutineScheduler::NextWake() const {
  double wake = std::numeric_limits<double>::infinity();
  for (auto& e : entries_) {
    if (e->handle) wake = std::min(wake, WakeOf(e->handle));
  }
  return wake;
}

size_t RoutineScheduler::count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return bool(e->handle); }));
}

std::string RoutineScheduler::Dump() const {
  // Indexed by RoutineWait::Kind, so the order must match the enum.
  static const char* kinds[] = {"running",   "next frame",     "game time",     "unscaled time",
                                "predicate", "nested routine", "other routine", "operation"};
  std::string out;
  for (auto& e : entries_) {
    if (!e->handle) continue;
    const RoutineWait& w = e->handle.promise().wait;
    std::string owner = e->owner && e->ownerLife && e->ownerLife->alive ? e->owner->name() : "(no owner)";
    out += fmt::format("{} on {}: waits for {}", e->state->name, owner, kinds[static_cast<int>(w.kind)]);
    if (w.kind == RoutineWait::Kind::GameTime || w.kind == RoutineWait::Kind::UnscaledTime) {
      out += fmt::format(" until {:.3f}", w.deadline);
    }
    out += '\n';
  }
  return out;
}

}  // namespace engine
