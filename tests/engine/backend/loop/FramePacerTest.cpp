// The windowed loop's pacing: how it waits after a frame, by how much the next frame steps, and
// that a timer asleep for its wake-up fires on time, with the game clock equal to the real one.
#include "engine/backend/loop/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tween.h"

namespace {

using namespace std::chrono_literals;
using engine::FramePacer;
using Clock = FramePacer::Clock;
constexpr double kNever = std::numeric_limits<double>::infinity();
const Clock::time_point t0 = Clock::time_point{} + 1000s;

engine::FrameDemand Demand(bool nextFrame, double wakeIn = kNever) {
  engine::FrameDemand d;
  d.nextFrame = nextFrame;
  d.wakeIn = nextFrame ? 0 : wakeIn;
  return d;
}

struct WaitCase {
  const char* name;
  bool nextFrame;
  double wakeIn;
  bool presented, vsync;
  Clock::duration work;  // the frame's work, from its start
  bool forInput;
  Clock::duration until;  // from the frame's start; Clock::duration::max(): no deadline
};

class PacerWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(PacerWait, AfterAFrame) {
  const WaitCase& c = GetParam();
  FramePacer pacer(60, c.vsync);
  pacer.BeginFrame(t0);
  const FramePacer::Wait w = pacer.AfterFrame(Demand(c.nextFrame, c.wakeIn), c.presented, t0 + c.work);
  EXPECT_EQ(w.forInput, c.forInput);
  if (c.until == Clock::duration::max())
    EXPECT_EQ(w.until, Clock::time_point::max());
  else
    EXPECT_EQ(w.until - t0, c.until);
}

const Clock::duration kFrame = FramePacer(60, false).frameTime();

INSTANTIATE_TEST_SUITE_P(Cases, PacerWait,
                         ::testing::Values(
                             // Moving: paced to the display.
                             WaitCase{"PresentedWithVsyncRunsAtOnce", true, 0, true, true, 4ms, false, 4ms},
                             WaitCase{"NotPresentedWithVsyncWaitsAFrameTime", true, 0, false, true, 4ms, false, kFrame},
                             WaitCase{"WithoutVsyncWaitsAFrameTime", true, 0, true, false, 4ms, false, kFrame},
                             WaitCase{"ALateFrameIsNotWaitedFor", true, 0, true, false, 30ms, false, 30ms},
                             // Still: asleep until input or the wake-up.
                             WaitCase{"NothingTimedSleepsUntilInput", false, kNever, true, true, 4ms, true,
                                      Clock::duration::max()},
                             WaitCase{"ATimerSleepsUntilItsWakeUp", false, 2.5, false, false, 4ms, true, 2504ms},
                             WaitCase{"AnOverdueTimerDoesNotSleep", false, -1, false, false, 4ms, true, 4ms}),
                         [](const auto& test) { return std::string(test.param.name); });

struct DeltaCase {
  const char* name;
  Clock::duration busy;   // work and pacing of the previous frame
  Clock::duration slept;  // then asleep
  float delta;
};

class PacerDelta : public ::testing::TestWithParam<DeltaCase> {};

TEST_P(PacerDelta, OfTheNextFrame) {
  const DeltaCase& c = GetParam();
  FramePacer pacer(60, false);
  EXPECT_FLOAT_EQ(pacer.BeginFrame(t0), 1.0f / 60) << "the first frame";
  pacer.AfterFrame(Demand(c.slept == 0s), false, t0 + c.busy);
  EXPECT_NEAR(pacer.BeginFrame(t0 + c.busy + c.slept), c.delta, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Cases, PacerDelta,
                         ::testing::Values(DeltaCase{"APacedFrame", 16ms, 0s, 0.016f},
                                           DeltaCase{"AStallIsCapped", 500ms, 0s, 0.1f},
                                           DeltaCase{"ASleepCountsWhole", 4ms, 5s, 5.004f},
                                           DeltaCase{"AStallThenASleep", 300ms, 2s, 2.1f}),
                         [](const auto& test) { return std::string(test.param.name); });

// The idle hint's kind of timer: counts Update's delta, asks to be woken when it is due.
struct Hint : engine::Behaviour {
  float wait = 5, elapsed = 0;
  double firedAt = -1;  // game time
  void Update() override {
    if (firedAt >= 0) return;
    elapsed += engine::Time::deltaTime();
    if (elapsed >= wait)
      firedAt = engine::Time::timeAsDouble();
    else
      engine::Runtime::Get().WakeAfter(wait - elapsed);
  }
};

// Runs the window loop's steps against a simulated clock: each frame's work takes `work`.
struct SimulatedLoop {
  engine::testing::Harness& h;
  FramePacer pacer{60, false};
  Clock::time_point now = t0, began = t0;
  int frames = 0;
  void Frame(Clock::duration work = 2ms) {
    began = now;
    h.runtime().Step(pacer.BeginFrame(now));
    ++frames;
    now += work;
    const FramePacer::Wait wait = pacer.AfterFrame(h.runtime().frameDemand(), true, now);
    asleep = wait.until == Clock::time_point::max();  // until input, which never comes here
    if (!asleep) now = wait.until;
  }
  bool asleep = false;
  // Real seconds from the first frame's start to the last one's.
  double Elapsed() const { return std::chrono::duration<double>(began - t0).count(); }
};

TEST(FramePacerTimers, ATimerAsleepFiresOnTimeInAFewFrames) {
  engine::testing::Harness h;
  Hint* hint = h.Create("board")->AddComponent<Hint>();
  SimulatedLoop loop{h};
  while (hint->firedAt < 0 && loop.frames < 100) loop.Frame();
  ASSERT_GE(hint->firedAt, 0) << "the timer never fired";
  EXPECT_LE(loop.frames, 5) << "the loop should sleep through the wait";
  EXPECT_NEAR(hint->firedAt, 5.0, 0.01) << "fired late or early (it counts from the first frame, at time 0)";
  // The game clock kept up with the real one (the first frame steps by one frame time): the cap on
  // a frame's delta took nothing from the sleep.
  EXPECT_NEAR(engine::Time::unscaledTimeAsDouble(), 1.0 / 60 + loop.Elapsed(), 1e-3);
}

TEST(FramePacerTimers, AMovingTweenIsPacedThenTheLoopSleeps) {
  engine::testing::Harness h;
  SimulatedLoop loop{h};
  bool done = false;
  engine::Tween::Float(0, 1, 0.5f, [](float) {}).OnComplete([&done] { done = true; });
  while (!done && loop.frames < 100) loop.Frame();
  EXPECT_TRUE(done);
  EXPECT_NEAR(loop.frames, 31, 2) << "half a second at 60 frames a second";
  loop.Frame();  // the tween's end shows
  EXPECT_TRUE(loop.asleep) << "nothing moves any more: the loop sleeps until input";
}

}  // namespace
