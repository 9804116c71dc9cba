/*
 * Checks the order in which the turn queue moves through its steps, what it announces and how it
 * is reset. NextStep() sets the new step and then raises the static TurnStepChanged event;
 * TurnStart runs straight on to PlayerInput, where the queue waits for the next call. Entering
 * Gameplay or Combat puts the queue back to None without an announcement, and Combat also starts a
 * timed wait that ends in the first step. Most tests record the announced steps in a list and
 * compare it whole, so both order and number count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Turn/Managers/TurnQueue.h"
#include "tests/game/GameTest.h"

namespace {

using Game::GameMode;
using Game::GameModeManager;
using Game::GameState;
using Game::GameStateManager;
using Game::TurnQueue;
using Game::TurnStep;
using Steps = std::vector<TurnStep>;

constexpr float kFrame = 1.0f / 64.0f;  // exact in binary: waveWalkInTime 0.5 s is 32 frames

class TurnQueueTest : public GameTest::Fixture {
 protected:
  TurnQueueTest() {
    Build(R"({"name": "Managers", "components": [{"type": "GameStateManager"}, {"type": "GameModeManager"},
      {"type": "ArenaModeManager"}]})");
    Build(R"({"name": "Turns", "components": [{"type": "TurnQueue", "fields": {"_turnConfig": "TestTurns"}}]})");
  }
  TurnQueue& queue() { return *TurnQueue::instance; }
  // Advances from PlayerInput (or wherever the queue is) until `step` is current.
  void AdvanceTo(TurnStep step) {
    while (queue().CurrentStep() != step) queue().NextStep();
  }
};

TEST_F(TurnQueueTest, NextStepFromNoneAnnouncesTurnStartAndRestsAtPlayerInput) {
  Steps heard;
  // The list is declared before the listener that writes to it, so it is destroyed after it.
  engine::testing::Listen<TurnStep> l(TurnQueue::TurnStepChanged, [&](TurnStep s) { heard.push_back(s); });
  queue().NextStep();
  EXPECT_EQ(heard, (Steps{TurnStep::TurnStart, TurnStep::PlayerInput}));
  EXPECT_EQ(queue().CurrentStep(), TurnStep::PlayerInput);
  EXPECT_EQ(queue().PreviousStep(), TurnStep::TurnStart);
}

TEST_F(TurnQueueTest, NextStepWalksTheRingAndWrapsFromFinishCombatCheckToTurnStart) {
  // Moves to PlayerInput before listening, so the record below starts with the step after it.
  queue().NextStep();
  Steps heard;
  engine::testing::Listen<TurnStep> l(TurnQueue::TurnStepChanged, [&](TurnStep s) { heard.push_back(s); });
  // Eight calls give nine announcements: seven for ScoreCalculation to FinishCombatCheck, and two
  // from the last call, which passes through TurnStart to PlayerInput.
  for (int i = 0; i < 8; ++i) queue().NextStep();
  EXPECT_EQ(heard, (Steps{TurnStep::ScoreCalculation, TurnStep::GemsRefill, TurnStep::PlayerAttack,
                          TurnStep::EnemyAttack, TurnStep::PostAttacksSpecialEffect, TurnStep::FinishLevelCheck,
                          TurnStep::FinishCombatCheck, TurnStep::TurnStart, TurnStep::PlayerInput}));
  EXPECT_EQ(queue().PreviousStep(), TurnStep::TurnStart);
}

TEST_F(TurnQueueTest, WithoutListenersTheStepStillMoves) {
  // A precondition: with a listener left on the static event, the test would not cover the empty
  // case.
  ASSERT_TRUE(TurnQueue::TurnStepChanged.empty());
  queue().NextStep();
  AdvanceTo(TurnStep::FinishCombatCheck);
  queue().NextStep();
  EXPECT_EQ(queue().CurrentStep(), TurnStep::PlayerInput);
  EXPECT_EQ(queue().PreviousStep(), TurnStep::TurnStart);
}

TEST_F(TurnQueueTest, OwnersThatAdvanceInsideTheirHandlersNestTheNextTurnInsideTheirSteps) {
  queue().NextStep();
  AdvanceTo(TurnStep::EnemyAttack);
  auto advanceAt = [&](TurnStep owned) {
    // The step is captured by value because the parameter is gone by the time the returned handler
    // runs.
    return [&, owned](TurnStep s) {
      if (s == owned) queue().NextStep();
    };
  };
  // The three owners subscribe before the recorder, so at their own step they call NextStep()
  // before the recorder has heard that step. Subscribing the recorder first would give the plain
  // ring order instead.
  engine::testing::Listen<TurnStep> effects(TurnQueue::TurnStepChanged, advanceAt(TurnStep::PostAttacksSpecialEffect));
  engine::testing::Listen<TurnStep> levelCheck(TurnQueue::TurnStepChanged, advanceAt(TurnStep::FinishLevelCheck));
  engine::testing::Listen<TurnStep> combatCheck(TurnQueue::TurnStepChanged, advanceAt(TurnStep::FinishCombatCheck));
  Steps heard, currentWhenHeard;
  engine::testing::Listen<TurnStep> recorder(TurnQueue::TurnStepChanged, [&](TurnStep s) {
    heard.push_back(s);
    currentWhenHeard.push_back(queue().CurrentStep());
  });

  queue().NextStep();  // EnemyAttack's owner hands over

  // The calls nest: PostAttacksSpecialEffect's owner advances to FinishLevelCheck, whose owner
  // advances to FinishCombatCheck, whose owner starts the new turn. The recorder hears that turn
  // first, then the three outer steps as the calls return, innermost first.
  EXPECT_EQ(heard, (Steps{TurnStep::TurnStart, TurnStep::PlayerInput, TurnStep::FinishCombatCheck,
                          TurnStep::FinishLevelCheck, TurnStep::PostAttacksSpecialEffect}));
  // The last three steps arrive when the queue already rests at PlayerInput. A handler must
  // therefore not take the announced step for the current one.
  EXPECT_EQ(currentWhenHeard, (Steps{TurnStep::TurnStart, TurnStep::PlayerInput, TurnStep::PlayerInput,
                                     TurnStep::PlayerInput, TurnStep::PlayerInput}));
  EXPECT_EQ(queue().CurrentStep(), TurnStep::PlayerInput);
}

TEST_F(TurnQueueTest, EnteringGameplayResetsSilently) {
  queue().NextStep();
  Steps heard;
  engine::testing::Listen<TurnStep> l(TurnQueue::TurnStepChanged, [&](TurnStep s) { heard.push_back(s); });
  GameStateManager::instance->ChangeState(GameState::Gameplay);
  EXPECT_EQ(queue().CurrentStep(), TurnStep::None);
  // The reset records the step it left, just as an ordinary move does.
  EXPECT_EQ(queue().PreviousStep(), TurnStep::PlayerInput);
  // One second, twice the walk-in wait, to show that entering Gameplay alone schedules no first
  // step.
  h.Step(64, kFrame);
  EXPECT_TRUE(heard.empty());
}

TEST_F(TurnQueueTest, AFightsFirstAnnouncementComesExactlyWaveWalkInTimeAfterCombat) {
  // Leaves None first, so that finding None after the mode change proves a reset.
  queue().NextStep();
  Steps heard;
  engine::testing::Listen<TurnStep> l(TurnQueue::TurnStepChanged, [&](TurnStep s) { heard.push_back(s); });
  GameModeManager::instance->ChangeGameMode(GameMode::Combat);
  EXPECT_EQ(queue().CurrentStep(), TurnStep::None);
  h.Step(31, kFrame);
  EXPECT_TRUE(heard.empty());
  h.Step(1, kFrame);
  EXPECT_EQ(heard, (Steps{TurnStep::TurnStart, TurnStep::PlayerInput}));
  // The wait fires once: another second brings no further step.
  h.Step(64, kFrame);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(TurnQueueTest, AResetCancelsAPendingWalkInSoOneFightStartGivesOneFirstStep) {
  Steps heard;
  engine::testing::Listen<TurnStep> l(TurnQueue::TurnStepChanged, [&](TurnStep s) { heard.push_back(s); });
  GameModeManager::instance->ChangeGameMode(GameMode::Combat);
  h.Step(16, kFrame);
  GameModeManager::instance->ChangeGameMode(GameMode::Combat);  // a second notification restarts the wait
  // 16 + 31 = 47 frames after the first notification, well past its frame 32, and still silent.
  // The next frame is the 32nd after the second one.
  h.Step(31, kFrame);
  EXPECT_TRUE(heard.empty());
  h.Step(1, kFrame);
  EXPECT_EQ(heard, (Steps{TurnStep::TurnStart, TurnStep::PlayerInput}));
  h.Step(64, kFrame);
  EXPECT_EQ(heard.size(), 2u);

  heard.clear();
  GameModeManager::instance->ChangeGameMode(GameMode::Combat);
  h.Step(8, kFrame);
  GameStateManager::instance->ChangeState(GameState::Gameplay);  // also a reset: the pending wait ends
  GameModeManager::instance->ChangeGameMode(GameMode::Story);    // Story starts nothing
  h.Step(64, kFrame);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(queue().CurrentStep(), TurnStep::None);
}

TEST_F(TurnQueueTest, ADisabledQueueIgnoresResetsAndADeactivatedOneEndsItsWait) {
  queue().NextStep();
  queue().SetEnabled(false);
  GameStateManager::instance->ChangeState(GameState::Gameplay);
  GameModeManager::instance->ChangeGameMode(GameMode::Combat);
  h.Step(64, kFrame);
  // Neither change reached the disabled queue: it kept its step, and no walk-in ended during the
  // second that passed.
  EXPECT_EQ(queue().CurrentStep(), TurnStep::PlayerInput);
  EXPECT_EQ(queue().PreviousStep(), TurnStep::TurnStart);

  queue().SetEnabled(true);
  // The mode is already Combat, yet setting it again is announced again, which resets the queue
  // and starts a new wait.
  GameModeManager::instance->ChangeGameMode(GameMode::Combat);
  queue().gameObject()->SetActive(false);
  h.Step(64, kFrame);
  // The reset took place before the object was deactivated, but the wait ended with it, so no
  // TurnStart followed.
  EXPECT_EQ(queue().CurrentStep(), TurnStep::None);
}

}  // namespace
