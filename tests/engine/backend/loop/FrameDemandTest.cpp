// What keeps a sleeping main loop awake after a frame, and when it asks to be woken: each case sets
// something up, steps a frame, and reads Runtime::frameDemand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tween.h"

namespace {

using engine::testing::Harness;
constexpr double kNever = std::numeric_limits<double>::infinity();

// Overrides nothing, so the one thing it can ask of the loop is the frame in which it starts.
struct Quiet : engine::Behaviour {};

// Counts time in Update and asks to be woken when its wait is over, as per-frame timers do.
struct Timer : engine::Behaviour {
  float elapsed = 0, wait = 2;
  void Update() override {
    elapsed += engine::Time::deltaTime();
    // Asked again in each Update with what is left of the wait: after one frame of length f the
    // request is 2 - f. Once the wait is over nothing more is asked, and the loop may sleep.
    if (elapsed < wait) engine::Runtime::Get().WakeAfter(wait - elapsed);
  }
};

engine::Routine WaitGame(float s) { co_await engine::WaitForSeconds(s); }
engine::Routine WaitReal(float s) { co_await engine::WaitForSecondsRealtime(s); }
engine::Routine EveryFrame() {
  for (;;) co_await engine::NextFrame{};
}
// The loop cannot know when a condition will turn true, so it has to be tested frame by frame.
// This one never does, which keeps the routine waiting for as long as the test looks.
engine::Routine WaitForever() {
  co_await engine::WaitUntil([] { return false; });
}

// One situation and the demand it should leave. wakeIn is compared only when `awake` is false, so
// the cases that stay awake just give 0.
struct DemandCase {
  const char* name;
  std::function<void(Harness&)> setUp;  // before the frame that is read
  bool awake;
  double wakeIn;  // when not awake: seconds from now (kNever: no timed wake-up)
};

class FrameDemandAfterAFrame : public ::testing::TestWithParam<DemandCase> {};

// The demand is read after exactly one step following setUp, so a wait begun in setUp has already
// lost one frame by then.
TEST_P(FrameDemandAfterAFrame, SaysWhetherTheNextFrameIsNeededAndWhenToWake) {
  Harness h;
  h.Step(2);  // settle the harness's own start-up
  GetParam().setUp(h);
  h.Step();
  const engine::FrameDemand d = h.runtime().frameDemand();
  EXPECT_EQ(d.nextFrame, GetParam().awake) << "reason: " << d.reason;
  if (!GetParam().awake) {
    // Infinity needs its own check: the difference of two infinities is NaN, which no tolerance
    // accepts.
    if (std::isinf(GetParam().wakeIn))
      EXPECT_TRUE(std::isinf(d.wakeIn)) << d.wakeIn;
    else
      EXPECT_NEAR(d.wakeIn, GetParam().wakeIn, 1e-3);
  }
}

void StartRoutine(Harness& h, engine::Routine r) { h.runtime().routines().Start(std::move(r), nullptr); }

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameDemandAfterAFrame,
    ::testing::Values(
        DemandCase{"Nothing", [](Harness&) {}, false, kNever},
        DemandCase{"AComponentMadeInTheFrameStartsInTheNext",
                   [](Harness& h) { h.runtime().Post([&h] { h.Create("late")->AddComponent<Quiet>(); }); }, true, 0},
        DemandCase{"AComponentThatStartedNeedsNothing",
                   [](Harness& h) {
                     h.Create("early")->AddComponent<Quiet>();
                     // Uses up the frame in which the component starts, so the frame that is read
                     // finds nothing left to do.
                     h.Step();
                   },
                   false, kNever},
        DemandCase{"ARunningTween", [](Harness&) { engine::Tween::Float(0, 1, 1, [](float) {}); }, true, 0},
        DemandCase{"APausedTween", [](Harness&) { engine::Tween::Float(0, 1, 1, [](float) {}).Pause(); }, false,
                   kNever},
        DemandCase{"AFinishedTween",
                   [](Harness& h) {
                     engine::Tween::Float(0, 1, 0.01f, [](float) {});
                     // The 0.01 s tween ends within these steps, and the test's own step then
                     // shows that a finished tween asks for nothing.
                     h.Step(3);
                   },
                   false, kNever},
        DemandCase{"AGameTimeTweenWhileTimeStands",
                   [](Harness&) {
                     // At time scale 0 a tween on game time cannot move, so drawing more frames
                     // would change nothing and the loop may sleep.
                     engine::Time::SetTimeScale(0);
                     engine::Tween::Float(0, 1, 1, [](float) {});
                   },
                   false, kNever},
        DemandCase{"AnUnscaledTweenWhileTimeStands",
                   [](Harness&) {
                     engine::Time::SetTimeScale(0);
                     // An unscaled tween ignores the time scale and keeps moving, so unlike the
                     // case above it needs every next frame.
                     engine::Tween::Float(0, 1, 1, [](float) {}).SetUnscaled();
                   },
                   true, 0},
        DemandCase{"ARoutineWaitingForTheNextFrame", [](Harness& h) { StartRoutine(h, EveryFrame()); }, true, 0},
        DemandCase{"ARoutineWaitingOnACondition", [](Harness& h) { StartRoutine(h, WaitForever()); }, true, 0},
        DemandCase{"ARoutineWaitingTwoSeconds", [](Harness& h) { StartRoutine(h, WaitGame(2)); }, false,
                   2 - Harness::kFrame},
        DemandCase{"ARoutineWaitingTwoSecondsAtHalfSpeed",
                   [](Harness& h) {
                     // wakeIn is in real seconds: at half speed 2 game seconds take 2 / 0.5 = 4
                     // real ones, less the one frame already stepped.
                     engine::Time::SetTimeScale(0.5f);
                     StartRoutine(h, WaitGame(2));
                   },
                   false, 4 - Harness::kFrame},
        DemandCase{"ARoutineWaitingGameTimeWhileTimeStands",
                   [](Harness& h) {
                     // With game time standing still the 2 seconds never come due, so there is no
                     // moment to wake for.
                     engine::Time::SetTimeScale(0);
                     StartRoutine(h, WaitGame(2));
                   },
                   false, kNever},
        DemandCase{"ARoutineWaitingRealTimeWhileTimeStands",
                   [](Harness& h) {
                     // A real-time wait goes on at time scale 0, so it still has a deadline: 3
                     // seconds less the one frame stepped.
                     engine::Time::SetTimeScale(0);
                     StartRoutine(h, WaitReal(3));
                   },
                   false, 3 - Harness::kFrame},
        DemandCase{"APerFrameTimer",
                   [](Harness& h) {
                     h.Create("timer")->AddComponent<Timer>();
                     // This step and the test's own each add a frame to the timer, hence the
                     // expected 2 - 2 * kFrame.
                     h.Step();  // started and counting
                   },
                   false, 2 - 2 * Harness::kFrame},
        DemandCase{"APointerHeld",
                   [](Harness&) {
                     // No release follows, so the pointer is still down when the demand is read.
                     engine::Input::InjectPointerDown({10, 10});
                   },
                   true, 0},
        DemandCase{"APointerReleasedAFrameAgo",
                   [](Harness& h) {
                     engine::Input::InjectPointerDown({10, 10});
                     engine::Input::InjectPointerUp({10, 10});
                     // Takes in both the press and the release, so the frame that is read sees no
                     // input and no held pointer.
                     h.Step();
                   },
                   false, kNever},
        DemandCase{"AFrameThatSawInput",
                   [](Harness&) {
                     engine::Input::InjectPointerMove({10, 10});
                   },
                   true, 0},
        DemandCase{"PlayingParticles",
                   [](Harness& h) {
                     auto* p = h.Create("sparks")->AddComponent<engine::ParticleSystem>();
                     p->Play();
                   },
                   true, 0},
        DemandCase{"ASceneLoadInFlight",
                   [](Harness& h) {
                     h.UseContent(GQ_TEST_DATA_DIR "/boot_content");
                     // Requested inside the frame, carried out in the next one.
                     h.runtime().Post(
                         [] { engine::SceneManager::LoadSceneAsync("Start", engine::LoadSceneMode::Additive); });
                   },
                   true, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FrameDemand, KeepAwakeLastsUntilTheNextFrameBegins) {
  Harness h;
  h.Step();
  // Called between frames, so the request shows in frameDemand at once, and the step below clears
  // it as its frame begins.
  h.runtime().KeepAwake("test");
  EXPECT_TRUE(h.runtime().frameDemand().nextFrame);
  EXPECT_EQ(h.runtime().frameDemand().reason, "test");
  h.Step();
  EXPECT_FALSE(h.runtime().frameDemand().nextFrame) << h.runtime().frameDemand().reason;
}

TEST(FrameDemand, TheEarliestTimedWakeUpWins) {
  Harness h;
  h.Step();
  h.runtime().WakeAfter(3);
  h.runtime().WakeAfterUnscaled(1.25f);
  h.runtime().routines().Start(WaitGame(2), nullptr);
  // Game-time requests, unscaled requests and waiting routines all feed one wakeIn, which takes
  // the smallest: of 3, 1.25 and 2 that is 1.25. Calling WakeAfter first does not give it
  // precedence, and no step has run to shorten any of them.
  EXPECT_NEAR(h.runtime().frameDemand().wakeIn, 1.25, 1e-6);
}

TEST(FrameDemand, APostFromAnotherThreadCallsTheWakeHandler) {
  Harness h;
  int woken = 0;
  h.runtime().SetWakeHandler([&woken] { ++woken; });
  // The join comes before `woken` is read, so the plain int needs no lock. The handler has run by
  // then although no frame was stepped, which is what lets a post wake a sleeping loop.
  std::thread([&h] { h.runtime().Post([] {}); }).join();
  EXPECT_EQ(woken, 1);
  // The posted function has not run yet; it waits for a frame, so the loop must not go back to
  // sleep.
  EXPECT_TRUE(h.runtime().frameDemand().nextFrame);
  // The handler refers to the local `woken`, which is destroyed before the harness, so it is
  // removed while that variable still exists.
  h.runtime().SetWakeHandler(nullptr);
}

}  // namespace
