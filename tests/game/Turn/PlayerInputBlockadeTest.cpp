/*
 * Checks how a canvas group is shown, hidden and faded to block the player's input as turn steps
 * and game modes change. The tests raise the static step event directly, so no turn queue is
 * built, and then advance time in fixed frames to look just before and exactly at the end of a
 * fade. The last test drives the group through the game mode manager instead.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/Turn/Managers/TurnQueue.h"
#include "game/Utils/MirovanExtensionMethods.h"
#include "tests/game/GameTest.h"

namespace {

using Game::GameMode;
using Game::TurnQueue;
using Game::TurnStep;

// A power of two adds up without rounding, so a fade ends on an exact frame: 15 frames are
// 0.234375 s and the 16th reaches 0.25 s.
constexpr float kFrame = 1.0f / 64.0f;  // _showTime 0.25 s = 16 frames, _hideTime 0.5 s = 32 frames

class PlayerInputBlockadeTest : public GameTest::Fixture {
 protected:
  PlayerInputBlockadeTest() {
    group = BuildComponent<engine::CanvasGroup>(R"({"name": "Blockade", "components": [{"type": "CanvasGroup"},
      {"type": "PlayerInputBlockade", "fields": {"_showTime": 0.25, "_hideTime": 0.5}}]})");
  }
  void Announce(TurnStep step) { TurnQueue::TurnStepChanged.Raise(step); }
  // True only when both flags are set, so a false result means that at least one of them is off.
  bool Blocks() const { return group->blocksRaycasts && group->interactable; }
  engine::CanvasGroup* group = nullptr;
};

TEST_F(PlayerInputBlockadeTest, AtPlayerInputItBlocksForTheWholeFadeAndThenLetsInputThrough) {
  // Starts from hidden, so the alpha of 1 seen below can only come from the announcement.
  group->alpha = 0;
  Announce(TurnStep::PlayerInput);
  EXPECT_TRUE(Blocks());
  EXPECT_EQ(group->alpha, 1.0f);
  h.Step(15, kFrame);
  EXPECT_TRUE(Blocks());
  EXPECT_GT(group->alpha, 0.0f);
  EXPECT_LT(group->alpha, 1.0f);
  h.Step(1, kFrame);
  EXPECT_FALSE(Blocks());
  EXPECT_EQ(group->alpha, 0.0f);
}

TEST_F(PlayerInputBlockadeTest, AtPlayerAttackItLetsInputThroughDuringTheFadeAndBlocksAfterIt) {
  Announce(TurnStep::PlayerAttack);
  EXPECT_FALSE(Blocks());
  EXPECT_EQ(group->alpha, 0.0f);
  // One frame short of the 32 of _hideTime: the group is already partly visible but still lets
  // input through.
  h.Step(31, kFrame);
  EXPECT_FALSE(Blocks());
  EXPECT_GT(group->alpha, 0.0f);
  h.Step(1, kFrame);
  EXPECT_TRUE(Blocks());
  EXPECT_EQ(group->alpha, 1.0f);
}

TEST_F(PlayerInputBlockadeTest, ANewFadeKillsTheRunningOneWithoutItsEnding) {
  Announce(TurnStep::PlayerInput);
  h.Step(8, kFrame);
  Announce(TurnStep::PlayerAttack);
  h.Step(64, kFrame);  // the PlayerInput fade would have hidden the group at frame 16
  EXPECT_TRUE(Blocks());
  EXPECT_EQ(group->alpha, 1.0f);
}

TEST_F(PlayerInputBlockadeTest, OtherStepsShowAtOnceAndLeaveARunningFadeToFinish) {
  Announce(TurnStep::PlayerInput);
  h.Step(4, kFrame);
  Announce(TurnStep::FinishCombatCheck);  // a stale, re-entrant notification
  EXPECT_TRUE(Blocks());
  EXPECT_EQ(group->alpha, 1.0f);
  // 4 + 12 = 16 frames since PlayerInput, so the step in between did not restart the fade's clock.
  h.Step(12, kFrame);
  EXPECT_FALSE(Blocks());  // the running fade still ends hidden

  for (TurnStep step : {TurnStep::ScoreCalculation, TurnStep::GemsRefill}) {
    Announce(step);
    EXPECT_FALSE(Blocks());
  }
  for (TurnStep step :
       {TurnStep::TurnStart, TurnStep::EnemyAttack, TurnStep::PostAttacksSpecialEffect, TurnStep::FinishLevelCheck}) {
    // Hidden by hand before each step, so that blocking again is the work of that step and not
    // left over from the one before.
    Game::MirovanExtensionMethods::SetActive(*group, false);
    Announce(step);
    EXPECT_TRUE(Blocks());
  }
}

TEST_F(PlayerInputBlockadeTest, TheModeShowsItInCombatAndHidesItOtherwise) {
  Build(R"({"name": "Mode", "components": [{"type": "GameModeManager"}]})");
  Game::GameModeManager::instance->ChangeGameMode(GameMode::Story);
  EXPECT_FALSE(Blocks());
  Game::GameModeManager::instance->ChangeGameMode(GameMode::Combat);
  EXPECT_TRUE(Blocks());

  group->gameObject()->SetActive(false);  // disabled: it stops listening
  Game::GameModeManager::instance->ChangeGameMode(GameMode::Story);
  Announce(TurnStep::PlayerAttack);
  // Story and PlayerAttack would each have let input through; the state left by Combat shows that
  // neither was heard.
  EXPECT_TRUE(Blocks());
}

}  // namespace
