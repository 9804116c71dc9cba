// Routine scheduling: start, waits, order, nesting and stopping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Routine;
using engine::testing::Harness;

// Small coroutines write what they do to this shared list, and the tests compare it with the
// expected order of events. A test starts a routine on `host`, which runs it up to its first wait,
// then advances frames with Step and checks what was added. The list outlives the fixture, so it
// is cleared at the start of a test. Frame counts begin at zero in a test and a frame lasts 1/60 s
// of game time, so a wait of 0.25 s ends at frame 15.
std::vector<std::string> trace;

struct Probe {
  std::string name;
  ~Probe() { trace.push_back(name + " destroyed"); }
};

Routine Note(std::string what) {
  trace.push_back(what);
  co_return;
}

// The text is taken by value so that it lives in the coroutine frame; a reference to the caller's
// temporary would dangle after the wait.
Routine WaitThenNote(float seconds, std::string what) {
  trace.push_back(what + " start");
  co_await engine::WaitForSeconds(seconds);
  trace.push_back(what + " @" + std::to_string(engine::Time::frameCount()));
}

Routine Unscaled(float seconds, std::string what) {
  co_await engine::WaitForSecondsRealtime(seconds);
  trace.push_back(what);
}

Routine Forever(std::string name) {
  // Lives in the coroutine frame. The loop has no exit, so its destructor can run only when the
  // suspended frame is destroyed.
  Probe probe{name};
  for (;;) {
    co_await engine::NextFrame{};
    trace.push_back(name + " tick");
  }
}

Routine Child(std::string name) {
  trace.push_back(name + " begins");
  co_await engine::NextFrame{};
  trace.push_back(name + " ends");
}

Routine Parent() {
  trace.push_back("parent begins");
  co_await Child("child");
  trace.push_back("parent resumes @" + std::to_string(engine::Time::frameCount()));
}

Routine Failing() {
  co_await engine::NextFrame{};
  // Thrown one frame after the start, so the exception arises while the scheduler resumes the
  // child, not inside StartCoroutine.
  throw std::runtime_error("bad config");
}

Routine ParentOfFailing() {
  co_await Failing();
  trace.push_back("never");
}

// `op` is a copy, yet completing the caller's object ends this wait: copies share one completion
// state.
Routine AwaitOperation(engine::AsyncOperation op) {
  co_await op;
  trace.push_back("operation done @" + std::to_string(engine::Time::frameCount()));
}

class Host : public engine::Behaviour {};

struct Routines : ::testing::Test {
  Harness h;
  Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
  // The members are built before this body runs, so anything they note is dropped too.
  Routines() { trace.clear(); }
};

TEST_F(Routines, RunAtOnceToFirstWaitAndWaitZeroResumesNextFrame) {
  host->StartCoroutine(WaitThenNote(0, "w"));
  EXPECT_EQ(trace, (std::vector<std::string>{"w start"}));
  h.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"w start", "w @1"}));
}

TEST_F(Routines, RoutineWithoutWaitEndsInsideStart) {
  auto handle = host->StartCoroutine(Note("now"));
  EXPECT_EQ(trace, (std::vector<std::string>{"now"}));
  EXPECT_FALSE(handle.running());
}

TEST_F(Routines, EqualDeadlinesResumeInStartOrder) {
  host->StartCoroutine(WaitThenNote(0.5f, "b"));
  host->StartCoroutine(WaitThenNote(0.5f, "a"));
  host->StartCoroutine(WaitThenNote(0.25f, "c"));
  h.Step(40);
  EXPECT_EQ(trace, (std::vector<std::string>{"b start", "a start", "c start", "c @15", "b @30", "a @30"}));
}

TEST_F(Routines, GameTimeHoldsAtTimeScaleZeroWhileUnscaledRuns) {
  engine::Time::SetTimeScale(0);
  host->StartCoroutine(WaitThenNote(0.1f, "game"));
  host->StartCoroutine(Unscaled(0.1f, "unscaled"));
  h.Step(10);
  // Ten frames outlast the 0.1 s real-time wait, while the game-time wait has not advanced at all.
  EXPECT_EQ(trace, (std::vector<std::string>{"game start", "unscaled"}));
  engine::Time::SetTimeScale(1);
  h.Step(10);
  EXPECT_EQ(trace.back(), "game @16");  // six frames of game time after the scale returns
}

TEST_F(Routines, StoppedOnDeactivateAndDestroyRunningDestructors) {
  auto* other = engine::GameObject::Create("other")->AddComponent<Host>();
  auto a = host->StartCoroutine(Forever("a"));
  auto b = other->StartCoroutine(Forever("b"));
  h.Step();
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(a.running());
  // Destruction waits for the next Step: `b` ticks once more before its frame goes, whereas
  // deactivating destroyed `a` at once.
  engine::Object::Destroy(other->gameObject());
  h.Step();
  EXPECT_FALSE(b.running());
  EXPECT_EQ(trace, (std::vector<std::string>{"a tick", "b tick", "a destroyed", "b tick", "b destroyed"}));
}

TEST_F(Routines, DisablingTheBehaviourKeepsItsRoutines) {
  auto a = host->StartCoroutine(Forever("a"));
  host->SetEnabled(false);
  h.Step();
  EXPECT_TRUE(a.running());
}

TEST_F(Routines, StopByHandle) {
  auto a = host->StartCoroutine(Forever("a"));
  host->StopCoroutine(a);
  EXPECT_EQ(trace, (std::vector<std::string>{"a destroyed"}));
  h.Step();
  EXPECT_EQ(trace.size(), 1u);
}

TEST_F(Routines, NestedRoutineResumesItsParentInline) {
  host->StartCoroutine(Parent());
  EXPECT_EQ(trace, (std::vector<std::string>{"parent begins", "child begins"}));
  // One frame is enough for both: the child's end resumes the parent within frame 1, not a frame
  // later.
  h.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"parent begins", "child begins", "child ends", "parent resumes @1"}));
}

TEST_F(Routines, NestedFailureEndsTheParentAndIsLoggedOnce) {
  h.ExpectLog(engine::LogLevel::Error, "std::runtime_error: bad config");
  auto handle = host->StartCoroutine(ParentOfFailing(), "loader");
  h.Step(2);
  EXPECT_FALSE(handle.running());
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(h.errors("bad config"), 1) << h.LogText();
}

TEST_F(Routines, WaitsForAnOperationAndAnotherRoutine) {
  engine::AsyncOperation op;
  host->StartCoroutine(AwaitOperation(op));
  h.Step(3);
  // Completing between frames 3 and 4 only marks the operation; the waiter resumes in the next
  // Step, hence @4.
  op.Complete();
  h.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"operation done @4"}));

  auto forever = host->StartCoroutine(Forever("f"));
  struct Waiter {
    static Routine Run(engine::RoutineHandle other) {
      co_await other;
      trace.push_back("other ended");
    }
  };
  trace.clear();
  host->StartCoroutine(Waiter::Run(forever));
  h.Step();
  // A stopped routine counts as ended for whoever awaits it, so the waiter is not left suspended.
  host->StopCoroutine(forever);
  h.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"f tick", "f destroyed", "other ended"}));
}

TEST_F(Routines, DumpNamesSuspendedRoutines) {
  host->StartCoroutine(WaitThenNote(2, "x"), "blink");
  EXPECT_NE(h.runtime().routines().Dump().find("blink on host: waits for game time"), std::string::npos);
}

}  // namespace
