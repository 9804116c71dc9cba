/*
 * Drives coroutine frames from one wait to the next. Each awaiter fills a RoutineWait and hands it
 * to detail::SuspendOn, which stamps it with the current frame and stores it in the suspended
 * routine's promise. Routine::Advance later reads that record, returns true while the wait holds,
 * and otherwise clears it and resumes the body. Nested routines form a chain: the caller advances
 * the outermost one, and a parent advances its child before itself.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    // The frame held so far is destroyed first, and taking o's handle leaves o empty, so the two
    // never destroy the same frame.
    if (h_) h_.destroy();
    h_ = std::exchange(o.h_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

bool Routine::Advance(Handle h) {
  if (!h || h.done()) return false;
  RoutineWait& wait = h.promise().wait;
  switch (wait.kind) {
    case RoutineWait::Kind::None: break;
    case RoutineWait::Kind::Nested: {
      // The child is driven by its parent; the parent continues in the same pass once the
      // child ends.
      auto child = Handle::from_address(wait.nested.address());
      // False means the child has ended or failed, so the parent falls through and resumes now;
      // await_resume then rethrows the child's error, if there is one.
      if (Advance(child)) return true;
      break;
    }
    case RoutineWait::Kind::NextFrame:
      if (Time::frameCount() <= wait.frame) return true;
      break;
    case RoutineWait::Kind::GameTime:
      // The frame test is what holds a 0 s wait, whose deadline has already passed, until the next
      // frame.
      if (Time::frameCount() <= wait.frame || Time::timeAsDouble() < wait.deadline) return true;
      break;
    case RoutineWait::Kind::UnscaledTime:
      if (Time::frameCount() <= wait.frame || Time::unscaledTimeAsDouble() < wait.deadline) return true;
      break;
    case RoutineWait::Kind::Predicate:
    case RoutineWait::Kind::Other:
    case RoutineWait::Kind::Operation:
      if (Time::frameCount() <= wait.frame) return true;
      try {
        if (!wait.ready()) return true;
      } catch (...) {
        // A failing predicate ends the routine like a failure inside it.
        h.promise().error = std::current_exception();
        return false;
      }
      break;
  }
  // Cleared before resuming, because the body records its next wait in this same promise while it
  // runs; clearing afterwards would wipe that wait.
  wait = RoutineWait{};
  h.resume();
  return !h.done();
}

bool Routine::await_ready() {
  if (!h_) return true;
  Advance(h_);  // starts the child: it runs at once up to its first wait
  return h_.done();
}

void Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Nested;
  wait.nested = h_;
  detail::SuspendOn(parent, std::move(wait));
}

void Routine::await_resume() {
  if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

const std::string& RoutineHandle::name() const {
  static const std::string none;
  return state_ ? state_->name : none;
}

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Other;
  // Captures the shared state, not this handle, so the test still works once the handle is gone.
  wait.ready = [s = state_] { return !s || s->ended; };
  detail::SuspendOn(h, std::move(wait));
}

namespace detail {
void SuspendOn(std::coroutine_handle<Routine::promise_type> h, RoutineWait wait) {
  wait.frame = Time::frameCount();
  h.promise().wait = std::move(wait);
}
}  // namespace detail

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::GameTime;
  wait.deadline = Time::timeAsDouble() + seconds;
  detail::SuspendOn(h, std::move(wait));
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::UnscaledTime;
  wait.deadline = Time::unscaledTimeAsDouble() + seconds;
  detail::SuspendOn(h, std::move(wait));
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::NextFrame;
  detail::SuspendOn(h, std::move(wait));
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Predicate;
  // An empty predicate counts as true, since calling an empty std::function throws; the wait then
  // ends in the next frame.
  wait.ready = predicate ? predicate : [] { return true; };
  detail::SuspendOn(h, std::move(wait));
}

void WaitWhile::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Predicate;
  wait.ready = [p = predicate] { return !p || !p(); };
  detail::SuspendOn(h, std::move(wait));
}

void SuspendRoutineOn(std::coroutine_handle<Routine::promise_type> h, const AsyncOperation& operation) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Operation;
  wait.ready = [op = operation] { return op.isDone(); };
  detail::SuspendOn(h, std::move(wait));
}

}  // namespace engine
