/*
 * Puts enemies built from templates through health changes, attack events, reactivation and
 * destruction, then reads the animator state, sprite opacity and rotation of their view. Spawn has
 * to come first in a test, because view(), animator(), state(), alphas() and Health() go through
 * the `enemy` pointer it stores. A test changes the enemy or raises one of its events, steps the
 * manual clock so the view can react, and compares what the view shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/MeleeEnemy.h"
#include "game/Enemies/Views/EnemyAnimator.h"
#include "game/Health/Health.h"
#include "tests/CaseName.h"
#include "tests/game/GameTest.h"

namespace {

class EnemyAnimatorTest : public GameTest::Fixture {
 protected:
  EnemyAnimatorTest() {
    h.UseContent(GameTest::ContentRoot() + "/levels");
    BuildFeedbackAndHeroStats("LevelHeroes");  // a hit's sound and haptic
  }

  // Overwrites `enemy`, so the accessors below follow the latest spawn; the step gives the new
  // enemy one frame before the caller touches it.
  Game::Enemy& Spawn(const std::string& templateName) {
    enemy = Build(R"({"template": ")" + templateName + R"("})")->GetComponent<Game::Enemy>();
    h.Step();
    return *enemy;
  }
  engine::GameObject& view() { return *enemy->gameObject()->GetComponent<Game::EnemyAnimator>()->view; }
  engine::Animator& animator() { return *view().GetComponent<engine::Animator>(); }
  std::string state() { return animator().currentStateName(); }
  // The opacity of the view's sprites, the inactive one included.
  std::vector<float> alphas() {
    std::vector<float> out;
    for (auto* s : view().GetComponentsInChildren<engine::SpriteRenderer>(true)) out.push_back(s->color.a);
    return out;
  }
  void Health(int v) { enemy->health().SetCurrentHealth(v); }

  Game::Enemy* enemy = nullptr;
};

struct TriggerCase {
  const char* what;
  std::vector<int> healths;  // set one after another, a frame apart, after the enemy stands at 45
  const char* state;         // the animator's state a frame after the last
};

class Triggers : public EnemyAnimatorTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(Triggers, HealthChangesPlayTheHitAndDeathStates) {
  Spawn("TestAnimatedGrunt");
  h.StepSeconds(0.3f);  // any leftover state has played out
  // The frame between two values makes each a change of its own: with {0, 10} death gets its frame
  // before the heal arrives, so the case shows that 10 does not undo "Dead". An empty list skips
  // the loop and checks only what spawning left behind.
  for (int hp : GetParam().healths) {
    Health(hp);
    h.Step();
  }
  EXPECT_EQ(state(), GetParam().state) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Table, Triggers,
                         ::testing::Values(TriggerCase{"the full health heard at enabling is no hit", {}, "Idle"},
                                           TriggerCase{"a drop", {30}, "GetHit"},
                                           TriggerCase{"a hit of 0 damage", {45}, "Idle"},
                                           TriggerCase{"a heal", {50}, "Idle"}, TriggerCase{"a drop to 0", {0}, "Dead"},
                                           TriggerCase{"a heal while dead keeps it dead", {0, 10}, "Dead"}),
                         [](const auto& test) { return testnames::Words(test.param.what); });

TEST_F(EnemyAnimatorTest, OnlyTheEnemysOwnAttackPlaysItsAttack) {
  Game::Enemy& mine = Spawn("TestAnimatedGrunt");
  engine::GameObject* other = Build(R"({"template": "TestGrunt"})");
  h.StepSeconds(0.3f);
  // The event belongs to the class, not to one enemy, so the view has to compare the sender with
  // its own enemy; raising it for `other` first proves that it does.
  Game::Enemy::EnemyAttackStarted.Raise(other->GetComponent<Game::Enemy>(), 5);
  h.Step();
  EXPECT_EQ(state(), "Idle");
  Game::Enemy::EnemyAttackStarted.Raise(&mine, 5);
  h.Step();
  EXPECT_EQ(state(), "Attack");
}

TEST_F(EnemyAnimatorTest, ADeadEnemyFadesOutAfterItsDelayAndStandsOpaqueAgainWhenReEnabled) {
  Spawn("TestAnimatedGrunt");
  Health(0);
  h.StepSeconds(0.4f);
  EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 0.5f})) << "the fade waits its delay";
  // Now 1.1 s after the death: the fade is under way but its exact value is left open. At 1.6 s,
  // after the next wait, it has to be complete.
  h.StepSeconds(0.7f);
  const std::vector<float> halfway = alphas();
  EXPECT_GT(halfway[0], 0.0f);
  EXPECT_LT(halfway[0], 1.0f);
  EXPECT_EQ(halfway[2], 0.5f) << "an inactive sprite is left alone";
  h.StepSeconds(0.5f);
  EXPECT_EQ(alphas(), (std::vector<float>{0, 0, 0.5f}));
  EXPECT_EQ(view().GetComponent<engine::SpriteRenderer>()->color.r, 1.0f) << "only the opacity fades";

  // Killed again, then reused mid-fade: the old fade must not finish the job.
  enemy->gameObject()->SetActive(false);
  enemy->gameObject()->SetActive(true);
  Health(0);
  h.StepSeconds(0.8f);
  enemy->gameObject()->SetActive(false);
  enemy->gameObject()->SetActive(true);
  // Read without a step in between, so the opacity has to be restored by the enabling itself and
  // not by a later frame.
  EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 0.5f}));
  EXPECT_FALSE(animator().GetBool(Game::EnemyAnimator::deadAnimValue));
  // With the 0.8 s before it this makes 2.3 s since the second death, beyond the 1.6 s by which
  // the first fade was over, so a fade that outlived the disabling would show up as 0 here.
  h.StepSeconds(1.5f);
  EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 0.5f}));
  EXPECT_EQ(state(), "Idle");
}

TEST_F(EnemyAnimatorTest, AViewWithoutAnAnimatorStillFadesAndLogsNothing) {
  Spawn("TestGrunt");
  Health(20);
  Health(0);
  h.StepSeconds(2);
  EXPECT_EQ(view().GetComponent<engine::SpriteRenderer>()->color.a, 0.0f);
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning), 0) << h.LogText();
}

TEST_F(EnemyAnimatorTest, AMeleeEnemyWobblesFromItsWalkStartToItsWalkEndAndItsTweensDieWithIt) {
  Game::Enemy& grunt = Spawn("TestAnimatedGrunt");
  auto& melee = static_cast<Game::MeleeEnemy&>(grunt);
  melee.WalkStarted.Raise();
  float widest = 0;
  for (int i = 0; i < 30; ++i) {
    h.Step();
    // Keeps the largest angle of the 30 frames, so the check does not depend on the frame in which
    // the wobble peaks.
    widest = std::max(widest, view().transform()->localEulerAngles().z);
  }
  EXPECT_GT(widest, 5.0f);
  EXPECT_LE(widest, 10.0f + 1e-3f);
  melee.WalkEnded.Raise();
  h.StepSeconds(0.15f);
  EXPECT_NEAR(view().transform()->localEulerAngles().z, 0.0f, 1e-3f);

  melee.WalkStarted.Raise();
  // The wobble and the death are both one frame old when the object is destroyed; the 2 s that
  // follow give a leftover tween time to run into the destroyed view and log a warning.
  Health(0);
  h.Step();
  engine::Object::Destroy(grunt.gameObject());
  h.StepSeconds(2);
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning), 0) << h.LogText();
}

}  // namespace
