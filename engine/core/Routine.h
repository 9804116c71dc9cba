#pragma once
// engine::Routine — resumable routines as C++20 coroutines.
//
//   engine::Routine Blink(Ref<Renderer> r) {        // a coroutine returning Routine
//     for (;;) {
//       co_await engine::WaitForSeconds{0.5f};       // game time
//       r->SetVisible(!r->visible());
//     }
//   }
//   behaviour->StartCoroutine(Blink(renderer));
//
// Rules (relied on by game code):
// - A started routine runs at once, inside StartCoroutine, up to its first wait.
// - A wait never resumes inside the call that started it: every wait resumes in a later frame's
//   routine phase at the earliest (a wait of 0 s resumes next frame).
// - Waits: WaitForSeconds (game time, holds while the time scale is 0), WaitForSecondsRealtime
//   (unscaled), NextFrame, WaitUntil / WaitWhile (a predicate, checked once per frame), another
//   Routine (nested: started inline, resumed inline by its parent, its failure propagates to the
//   parent), a RoutineHandle (waits until that routine ends), an AsyncOperation (co_await it).
// - Routines resume in the order they were started; equal deadlines resume in start order.
// - A routine stops when its owner's object is deactivated or destroyed, or by StopCoroutine;
//   stopping destroys the coroutine frame, so its locals' destructors run.
// - An exception escaping a routine ends it and is logged at the engine's boundary.
//
// With g++ 12: write each co_await as its own statement, take coroutine parameters by value, and
// never make a coroutine from a lambda that captures by reference. Inside a co_await expression,
// no temporary with a destructor may appear besides the awaited object itself (g++ 12 destroys
// such temporaries twice): `co_await WaitUntil(ready)` with a named predicate or a lambda that
// captures by reference is fine, `co_await WaitUntil([copy] {...})` is not.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Routine;
class RoutineScheduler;

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, GameTime, UnscaledTime, Predicate, Nested, Other, Operation };
  Kind kind = Kind::None;
  long long frame = 0;             // frame in which the wait began; resumes only in a later frame
  double deadline = 0;             // GameTime / UnscaledTime
  std::function<bool()> ready;     // Predicate, Other and Operation: true when the wait is over
  std::coroutine_handle<> nested;  // Nested: the child routine's frame
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  ~Routine();

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }

  // Awaiting a Routine runs it as a nested routine of the awaiting one.
  bool await_ready();
  void await_suspend(std::coroutine_handle<promise_type> parent);
  void await_resume();

  // Runs the routine until its next wait; false once it has ended. For the scheduler.
  static bool Advance(Handle h);
  Handle Release() { return std::exchange(h_, {}); }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// A weak handle to a started routine: tells whether it is still running and can stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool running() const { return state_ && !state_->ended; }
  explicit operator bool() const { return running(); }
  const std::string& name() const;

  // Waits until the routine ends (or was never started).
  bool await_ready() const { return !running(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const {}

 private:
  friend class RoutineScheduler;
  struct State {
    bool ended = false;
    std::string name;
  };
  explicit RoutineHandle(std::shared_ptr<State> s) : state_(std::move(s)) {}
  std::shared_ptr<State> state_;
};

namespace detail {
void SuspendOn(std::coroutine_handle<Routine::promise_type> h, RoutineWait wait);
}

// Awaiters have constructors, not aggregate initialisation, for the g++ 12 rule above.

// Waits `seconds` of game time.
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

// Waits `seconds` of unscaled time.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

// Waits for the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

// Waits until the predicate is true (checked once per frame, from the next frame on).
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

// Waits while the predicate is true.
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

// Registers the wait of `co_await operation` (called by AsyncOperation::await_suspend).
void SuspendRoutineOn(std::coroutine_handle<Routine::promise_type> h, const AsyncOperation& operation);

}  // namespace engine
