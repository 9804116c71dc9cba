// When tweens advance: leftover time, loops, order, time bases.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/Time.h"

using namespace engine;

TEST_F(TweenTest, TwoShortStepsInOneLongFrameBothFinishAndTheLeftoverCarriesOn) {
  float a = 0, b = 0, c = 0;
  Sequence s = Sequence::Create();
  // A and B keep their default ease, since only their end values are checked and these are exactly
  // 1.
  s.Append(Tween::Float(0, 1, 0.1f, [&](float v) { a = v; }).OnComplete(Note("A")));
  s.Append(Tween::Float(0, 1, 0.1f, [&](float v) { b = v; }).OnComplete(Note("B")));
  s.Append(Tween::Float(0, 10, 1, [&](float v) { c = v; }).SetEase(Ease::Linear));
  // The frame is spent in turn: 0.1 s finishes A, 0.1 s finishes B, and the 0.05 s left takes c to
  // 10 * 0.05 / 1 = 0.5.
  Step(0.25f);
  EXPECT_EQ(trace, (Trace{"A", "B"}));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_NEAR(c, 0.5f, 1e-5f);  // 0.05 s into the third

  // The same for the loops of one tween: the frame covers two loop ends and goes on into the third.
  float v = 0;
  int loops = 0;
  Tween::Float(0, 1, 0.1f, [&](float x) { v = x; }).SetEase(Ease::Linear).SetLoops(3).OnLoop([&] { ++loops; });
  // Loops end at 0.1 s and 0.2 s, and the remaining 0.05 s is half of the third loop. OnLoop has
  // run twice and v stands at 0.5, not at a loop's edge.
  Step(0.25f);
  EXPECT_EQ(loops, 2);
  EXPECT_NEAR(v, 0.5f, 1e-5f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndForever) {
  struct Case {
    const char* name;
    // -1 loops without end.
    int loops;
    LoopType type;
    std::vector<float> values;  // after each 0.25 s step of a 1 s linear tween 0 -> 1
    // The last loop's end counts too, so a tween of two loops expects 2.
    int loopEnds;
    bool activeAfter;
  };
  // Where one loop meets the next, Restart already shows the new loop's start, so the fourth step
  // gives 0 and only the very last one gives 1. Yoyo runs the second loop backwards: it shows 1 at
  // the turn and finishes at 0.
  const Case cases[] = {
      {"restart twice", 2, LoopType::Restart, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1}, 2, false},
      {"yoyo twice", 2, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0}, 2, false},
      {"yoyo forever", -1, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f}, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Outside the range 0 to 1, so a step that writes nothing fails the first comparison.
    float v = -1;
    int ends = 0, completes = 0;
    Tween t = Tween::Float(0, 1, 1, [&](float x) { v = x; })
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnLoop([&] { ++ends; })
                  .OnComplete([&] { ++completes; });
    for (float expected : c.values) {
      Step(0.25f);
      EXPECT_NEAR(v, expected, 1e-5f);
    }
    EXPECT_EQ(ends, c.loopEnds);
    EXPECT_EQ(completes, c.activeAfter ? 0 : 1);
    EXPECT_EQ(t.IsActive(), c.activeAfter);
    // The callbacks hold references to this iteration's locals. The endless tween is still active
    // here and must be stopped before those locals go out of scope and the next case steps time.
    t.Kill();
  }
}

TEST_F(TweenTest, TweensAdvanceInCreationOrderAndThoseMadeInTheTweenPhaseWaitAFrame) {
  std::vector<int> order;
  // The id is copied into the returned callback because the parameter is gone once tracer returns;
  // order is shared by reference and outlives the steps below.
  auto tracer = [&](int id) { return [&order, id](float) { order.push_back(id); }; };
  Tween::Float(0, 1, 10, tracer(1));
  Tween second = Tween::Float(0, 1, 10, tracer(2));
  Tween::Float(0, 1, 10, tracer(3));
  Step(0.1f);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

  // With the middle tween gone the others keep their order, and the new one goes to the end rather
  // than into the gap.
  second.Kill();
  Tween::Float(0, 1, 10, tracer(4));
  order.clear();
  Step(0.1f);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 4}));

  // Made by a tween callback: first advanced in the next frame, by that frame's delta.
  float later = -1;
  // The call is due halfway through the 0.1 s frame, but the tween it makes gets none of the
  // remaining 0.05 s, so later is still -1 after that step.
  Tween::DelayedCall(0.05f, [&] { Tween::Float(0, 1, 1, [&](float x) { later = x; }).SetEase(Ease::Linear); });
  Step(0.1f);
  EXPECT_EQ(later, -1);
  Step(0.25f);
  EXPECT_NEAR(later, 0.25f, 1e-6f);
}

namespace {
// Starts a tween from its Update once: it advances in the same frame's tween phase.
struct Starter : engine::Behaviour {
  float value = 0;
  bool started = false;
  void Update() override {
    // Update runs again in later frames; without the flag each of them would start another tween
    // writing to the same value.
    if (started) return;
    started = true;
    Tween::Float(0, 1, 1, [this](float v) { value = v; }).SetEase(Ease::Linear);
  }
};
}  // namespace

TEST_F(TweenTest, ATweenMadeInUpdateAdvancesInTheSameFrame) {
  Starter* starter = box->AddComponent<Starter>();
  Step(0.5f);
  EXPECT_NEAR(starter->value, 0.5f, 1e-6f);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroWhileScaledOnesHold) {
  float scaled = 0, unscaled = 0;
  bool called = false;
  Tween::Float(0, 1, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
  Tween::Float(0, 1, 1, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUnscaled();
  Tween::DelayedCall(0.1f, [&] { called = true; }).SetUnscaled();
  Time::SetTimeScale(0);
  // The scaled tween sees 0.5 * 0 = 0 s, while the unscaled tween and the delayed call see the
  // full 0.5 s.
  Step(0.5f);
  EXPECT_EQ(scaled, 0);
  EXPECT_NEAR(unscaled, 0.5f, 1e-6f);
  EXPECT_TRUE(called);

  Time::SetTimeScale(0.5f);
  // Scaled time moves by 0.5 * 0.5 = 0.25 s; the unscaled tween gets its second 0.5 s and reaches
  // its end.
  Step(0.5f);
  EXPECT_NEAR(scaled, 0.25f, 1e-6f);
  EXPECT_EQ(unscaled, 1);
  Time::SetTimeScale(1);
}

TEST_F(TweenTest, DelayedCallsRunOnceAfterTheirWaitAndCanBeCancelled) {
  Tween::DelayedCall(0.3f, Note("late"));
  Tween cancelled = Tween::DelayedCall(0.1f, Note("cancelled"));
  Tween::DelayedCall(0.1f, Note("early"));
  Step(0.05f);
  // Killed halfway through the same 0.1 s wait as "early", so the next step would have run both.
  cancelled.Kill();
  EXPECT_TRUE(trace.empty());
  Step(0.05f);
  EXPECT_EQ(trace, (Trace{"early"}));
  // The first of these steps passes the 0.3 s mark, and the second would show a call that ran
  // twice.
  Step(0.5f);
  Step(0.5f);
  EXPECT_EQ(trace, (Trace{"early", "late"}));
}

namespace {
engine::Routine EveryFrame(std::vector<std::string>* trace) {
  for (;;) {
    // The wait comes before the push, so each entry stands for one resumption after a wait.
    co_await engine::NextFrame{};
    trace->push_back("routine");
  }
}
struct FrameTracer : engine::Behaviour {
  // Update and LateUpdate use this unchecked, so it must be set before the first step.
  std::vector<std::string>* trace = nullptr;
  void Update() override { trace->push_back("update"); }
  void LateUpdate() override { trace->push_back("late"); }
};
}  // namespace

TEST_F(TweenTest, WithinAFrameTweensAdvanceAfterUpdateAndBeforeRoutines) {
  FrameTracer* tracer = box->AddComponent<FrameTracer>();
  tracer->trace = &trace;
  Step(0.1f);  // let Start run
  tracer->StartCoroutine(EveryFrame(&trace));
  Tween::Float(0, 1, 10, [](float) {}).OnUpdate(Note("tween"));
  // The step above has already recorded entries; clearing them leaves exactly one frame to
  // compare.
  trace.clear();
  Step(0.1f);
  EXPECT_EQ(trace, (Trace{"update", "tween", "routine", "late"}));
}
