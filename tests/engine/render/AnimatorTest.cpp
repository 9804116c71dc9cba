/*
 * Drives an Animator through small hand-built controllers and checks which state it is in, what
 * its clips do to the object's transform and colour, and what it logs on misuse. The fixture links
 * clips to states, states to transitions and the controller to one animator; the tests then set
 * parameters and step the harness, because transitions and poses advance with its frames. A
 * second, parameterized suite plays a single clip and checks whether the animator still asks the
 * main loop for another frame.
 */
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

AnimatorCondition If(const char* p) { return {p, AnimatorConditionMode::If, 0}; }

// Idle <-> Run on a bool, Any -> Attack on a trigger, Attack -> Idle at its end.
struct Animators : ::testing::Test {
  Harness h;
  // The controller keeps the addresses of these clips and the animator keeps the controller's, so
  // they have to stay in place while the test steps.
  AnimationClip idle, run, attack;
  AnimatorController controller;
  Animator* animator = nullptr;

  void SetUp() override {
    idle.loop = true;
    idle.scaleKeys = {{0, {1, 1, 1}}};
    run.loop = true;
    run.length = 1;
    // 90 degrees in one second, so half a second of Run is 45 degrees.
    run.rotationKeys = {{0, 0}, {1, 90}};
    attack.length = 0.5f;
    // Scale goes from 1 to 2 in half a second while alpha falls from 1 to 0, so 0.25 seconds in
    // they should be near 1.5 and 0.5.
    attack.scaleKeys = {{0, {1, 1, 1}}, {0.5f, {2, 2, 1}}};
    attack.colorKeys = {{0, Color::white()}, {0.5f, Color(1, 1, 1, 0)}};
    controller.parameters = {{"isRunning", AnimatorParameterType::Bool, false, 0},
                             {"attack", AnimatorParameterType::Trigger, false, 0},
                             {"pace", AnimatorParameterType::Float, false, 1}};
    controller.states = {{"Idle", &idle, 1}, {"Run", &run, 1}, {"Attack", &attack, 1}};
    // The last entry has no condition. It waits for exit time 1, the end of the attack clip, while
    // the others depend on a parameter alone.
    controller.transitions = {
        {"Idle", "Run", {If("isRunning")}, false, 1, false},
        {"Run", "Idle", {{"isRunning", AnimatorConditionMode::IfNot, 0}}, false, 1, false},
        {"Any", "Attack", {If("attack")}, false, 1, false},
        {"Attack", "Idle", {}, true, 1, false},
    };
    GameObject* o = h.Create("Hero");
    // The attack's colour keys act on this renderer, whose alpha the trigger test reads.
    o->AddComponent<SpriteRenderer>();
    animator = o->AddComponent<Animator>();
    animator->controller = &controller;
  }
};

}  // namespace

TEST_F(Animators, TriggerFiresItsTransitionOnceAndExitTimeReturns) {
  h.Step();
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_FLOAT_EQ(animator->GetFloat("pace"), 1);  // controller default

  animator->SetTrigger(Animator::StringToHash("attack"));
  h.Step();
  EXPECT_EQ(animator->currentStateName(), "Attack");
  h.Step();
  EXPECT_EQ(animator->currentStateName(), "Attack");  // the trigger was consumed, no re-entry

  h.StepSeconds(0.25f);
  Vector3 scale = animator->transform()->localScale();
  // The frames already played in Attack come on top of the 0.25 seconds, so the check allows 0.1
  // around 1.5, which is 0.05 seconds of play.
  EXPECT_GT(scale.x, 1.4f);
  EXPECT_LT(scale.x, 1.6f);
  EXPECT_NEAR(animator->GetComponent<SpriteRenderer>()->color.a, 0.5f, 0.05f);

  // 0.25 and 0.3 seconds add up to 0.55, just past the clip's 0.5.
  h.StepSeconds(0.3f);
  EXPECT_EQ(animator->currentStateName(), "Idle");  // exit time 1 reached
  // Idle's single scale key restores the size. Without it the object could keep the scale the
  // attack ended with.
  EXPECT_EQ(animator->transform()->localScale(), Vector3::one());
}

TEST_F(Animators, CallsWhileInactiveAreKeptAndApplyOnActivation) {
  h.Step();
  animator->gameObject()->SetActive(false);
  animator->SetBool("isRunning", true);
  animator->SetTrigger("attack");
  // These frames must not use up the trigger, since the object is inactive.
  h.Step(5);
  EXPECT_TRUE(animator->GetBool("isRunning"));

  animator->gameObject()->SetActive(true);  // starts over in Idle with the kept values
  h.Step();
  EXPECT_EQ(animator->currentStateName(), "Attack");  // Any transitions are checked first
  // After the attack, Idle hands over to Run at once: the kept bool.
  ASSERT_TRUE(h.RunUntil([&] { return animator->IsInState("Run"); }, 60));
  h.StepSeconds(0.5f);
  // The tolerance of 3 degrees is about 0.033 seconds at 90 degrees per second.
  EXPECT_NEAR(animator->transform()->localEulerAngles().z, 45, 3);

  animator->SetBool("isRunning", false);
  h.Step();
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(Animators, MisuseIsLoggedAndChangesNothing) {
  h.ExpectLog(engine::LogLevel::Warning, "SetBool: no parameter 'missing'");
  h.ExpectLog(engine::LogLevel::Warning, "SetFloat: parameter 'isRunning' is a Bool");
  h.ExpectLog(engine::LogLevel::Warning, "SetTrigger: parameter 'pace' is a Float");
  h.ExpectLog(engine::LogLevel::Warning, "Animator 'Bare' has no controller");
  h.ExpectLog(engine::LogLevel::Warning, "has no Bool parameter 'ghost'");
  animator->SetBool("missing", true);
  // A 2 must not be turned into true, which the GetBool check at the end of this group confirms.
  animator->SetFloat("isRunning", 2);  // wrong type
  animator->SetTrigger("pace");
  EXPECT_EQ(h.CountLog(LogLevel::Warning, "no parameter"), 1);
  EXPECT_EQ(h.CountLog(LogLevel::Warning, "is a Bool, not a Float"), 1);
  EXPECT_EQ(h.CountLog(LogLevel::Warning, "is a Float, not a Trigger"), 1);
  EXPECT_FALSE(animator->GetBool("isRunning"));

  // Without a controller values wait for one; those that do not fit it are dropped then.
  Animator* bare = h.Create("Bare")->AddComponent<Animator>();
  bare->SetBool("isRunning", true);
  bare->SetBool("ghost", true);
  // Two values were set without a controller, but the warning comes once per animator and not once
  // per call.
  EXPECT_EQ(h.CountLog(LogLevel::Warning, "has no controller"), 1);
  bare->controller = &controller;
  // Reading a parameter is enough to apply the waiting values: isRunning is taken over and ghost
  // is dropped with a warning, before any frame has run.
  EXPECT_TRUE(bare->GetBool("isRunning"));
  EXPECT_EQ(h.CountLog(LogLevel::Warning, "value dropped"), 1);
  h.Step(2);
  EXPECT_EQ(bare->currentStateName(), "Run");
}

namespace {

// A one-state controller playing a clip of scale keys, for reading what its animator asks of the
// main loop.
struct ClipDemandCase {
  const char* name;
  bool loop;
  float length;
  std::vector<Vector3Key> scaleKeys;
  float after;  // seconds played before the frame that is read
  bool awake;
};

const Vector3 kRest = Vector3::one();
const Vector3 kBreath{1.02f, 0.97f, 1};

class AnAnimatorAtRest : public ::testing::TestWithParam<ClipDemandCase> {};

}  // namespace

TEST_P(AnAnimatorAtRest, AsksForFramesOnlyWhileItsPoseChanges) {
  const ClipDemandCase& c = GetParam();
  Harness h;
  AnimationClip clip;
  clip.loop = c.loop;
  clip.length = c.length;
  clip.scaleKeys = c.scaleKeys;
  AnimatorController controller;
  controller.states = {{"Idle", &clip, 1}};
  Animator* animator = h.Create("Fighter")->AddComponent<Animator>();
  animator->controller = &controller;
  h.Step();
  h.StepSeconds(c.after);
  EXPECT_EQ(h.runtime().frameDemand().nextFrame, c.awake) << h.runtime().frameDemand().reason;
  // An animator that asks for no frame must have nothing left to show, so another second of play
  // may not move the pose.
  if (!c.awake) {
    const Vector3 pose = animator->transform()->localScale();
    h.StepSeconds(1);
    EXPECT_EQ(animator->transform()->localScale(), pose) << "the pose it rests in holds";
  }
}

// The first loop is read after 5 seconds, three rounds of 1.6 plus 0.2, and still changes. The
// last clip is read at 0.7 seconds: its length is 2, but its last key lies at 0.5, so nothing
// moves any more and it may rest early.
INSTANTIATE_TEST_SUITE_P(
    Clips, AnAnimatorAtRest,
    ::testing::Values(
        ClipDemandCase{"ALoopThroughDifferentKeys", true, 1.6f, {{0, kRest}, {0.8f, kBreath}, {1.6f, kRest}}, 5, true},
        ClipDemandCase{"ALoopOfOnePose", true, 1.6f, {{0, kRest}, {1.6f, kRest}}, 0, false},
        ClipDemandCase{"ASettleStillPlaying", false, 0.8f, {{0, kRest}, {0.4f, kBreath}, {0.8f, kRest}}, 0.3f, true},
        ClipDemandCase{"ASettleThatEnded", false, 0.8f, {{0, kRest}, {0.4f, kBreath}, {0.8f, kRest}}, 1, false},
        ClipDemandCase{"APoseThatHoldsBeforeTheClipsLength", false, 2, {{0, kBreath}, {0.5f, kRest}}, 0.7f, false}),
    [](const ::testing::TestParamInfo<ClipDemandCase>& param) { return std::string(param.param.name); });
