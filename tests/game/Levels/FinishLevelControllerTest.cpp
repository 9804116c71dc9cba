/*
 * Plays turns of a placed fight up to the level check and checks whether the level is lost, won or
 * carried on, and what is saved and announced on the way. Fight sets up the day and then starts
 * recording turn steps, game states and results, so the lists hold only what follows the walk-in.
 * Saved values are also sampled inside the state listener, which shows that they are written
 * before the state is announced. Values a test stores for the longest day go in before Fight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/haptics/Haptics.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Health/Health.h"
#include "game/Levels/Managers/FinishLevelController.h"
#include "tests/CaseName.h"
#include "tests/game/Enemies/EnemyWorld.h"

namespace {

using Game::DataManager;
using Game::FinishLevelController;
using Game::GameResult;
using Game::GameState;
using Game::SaveKeys;
using Game::TurnStep;

constexpr const char* kOneGrunt = R"({"template": "TestGrunt"})";

class FinishLevelTest : public EnemyWorld::Fixture {
 protected:
  // The events are static and outlive the fixture while the listeners capture it, so they must be
  // taken off before its members are destroyed.
  ~FinishLevelTest() override {
    Game::TurnQueue::TurnStepChanged.Leave(stepToken_);
    Game::GameStateManager::GameStateChanged.Leave(stateToken_);
    Game::GameStateManager::GameResultChanged.Leave(resultToken_);
  }
  // Level 1 (ten fight days), the fight of day `day` with one placed grunt, walked in.
  void Fight(int day) {
    Make(1, kOneGrunt);
    EnterGameplay();
    // JumpToDay counts from zero while the tests count from one: day 4 is passed as 3, and a loss
    // there is recorded as 4.
    chapters().JumpToDay(day - 1);
    StartCombat();
    h.StepSeconds(EnemyWorld::kWalkIn + 0.1f);
    // Joined after the walk-in on purpose: the state changes of entering gameplay and the steps of
    // starting combat would otherwise fill the lists.
    stepToken_ = Game::TurnQueue::TurnStepChanged.Join([this](TurnStep s) { steps.push_back(s); });
    stateToken_ = Game::GameStateManager::GameStateChanged.Join([this](GameState s, GameState) {
      heard.push_back(s == GameState::GameOver ? "GameOver" : "state");
      // A missing key reads as -1, while -2, the initial value of both members, means that no
      // state change was heard.
      levelAtGameOver = DataManager::GetInt(SaveKeys::currentLevel, -1);
      longestAtGameOver = DataManager::GetInt(SaveKeys::longestDaySurvived, -1);
    });
    resultToken_ = Game::GameStateManager::GameResultChanged.Join([this](GameResult r) {
      heard.push_back(r == GameResult::Success ? "Success" : r == GameResult::Failure ? "Failure" : "None");
    });
  }
  void HeroHealth(int v) { hero->GetComponent<Game::Health>()->SetCurrentHealth(v); }
  TurnStep current() { return Game::TurnQueue::instance->CurrentStep(); }

  std::vector<TurnStep> steps;
  std::vector<std::string> heard;
  int levelAtGameOver = -2, longestAtGameOver = -2;

 private:
  engine::EventToken stepToken_ = 0, stateToken_ = 0, resultToken_ = 0;
};

TEST_F(FinishLevelTest, ALivingHeroBeforeTheLastDayAdvancesTheQueueExactlyOnce) {
  Fight(2);
  // A second NextStep from the level check would announce a later step twice or leave the queue
  // beyond PlayerInput, and the counts and the final step would show it.
  PlayTurn();
  // One NextStep from the level check: the combat check and the next turn are each announced once.
  auto count = [this](TurnStep s) { return std::count(steps.begin(), steps.end(), s); };
  EXPECT_EQ(count(TurnStep::FinishLevelCheck), 1);
  EXPECT_EQ(count(TurnStep::FinishCombatCheck), 1);
  EXPECT_EQ(count(TurnStep::TurnStart), 1);
  EXPECT_EQ(count(TurnStep::PlayerInput), 1);
  EXPECT_EQ(current(), TurnStep::PlayerInput);
  EXPECT_TRUE(heard.empty());
}

struct LossCase {
  int storedLongest;
  int day;
  int wantLongest;
};

class LossRecord : public FinishLevelTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(LossRecord, AHeroAtZeroFailsTheLevelKeepsTheQueueAndRecordsTheLongestDay) {
  DataManager::SetInt(SaveKeys::longestDaySurvived, GetParam().storedLongest);
  Fight(GetParam().day);
  DataManager::SetInt(SaveKeys::currentLevel, 1);
  // Counted before the turn, so that a growing list proves the last haptic came from this turn and
  // not from setting up the fight.
  const size_t haptics = engine::Haptics::Get().played().size();
  HeroHealth(0);
  PlayTurn();
  EXPECT_EQ(current(), TurnStep::FinishLevelCheck) << "the queue rests after a loss";
  EXPECT_EQ(heard, (std::vector<std::string>{"GameOver", "Failure"}));
  // The larger of the stored record and the lost day is kept: 5 stays after a loss on day 3, and 2
  // becomes 4 after a loss on day 4.
  EXPECT_EQ(longestAtGameOver, GetParam().wantLongest);
  EXPECT_EQ(DataManager::GetInt(SaveKeys::currentLevel, -1), 1) << "a loss keeps the level";
  EXPECT_GT(engine::Haptics::Get().played().size(), haptics);
  EXPECT_EQ(engine::Haptics::Get().played().back(), engine::HapticPreset::Failure);
}

INSTANTIATE_TEST_SUITE_P(Table, LossRecord, ::testing::Values(LossCase{5, 3, 5}, LossCase{2, 4, 4}),
                         [](const auto& test) {
                           return "Longest" + testnames::Number(test.param.storedLongest) + "LostOnDay" +
                                  testnames::Number(test.param.day);
                         });

TEST_F(FinishLevelTest, InTheArenaTheLevelCheckIsLeftToTheArena) {
  Fight(2);
  Game::ArenaModeManager::instance->SetIsArenaMode(true);
  // Zero health would fail the level outside the arena. Here no state or result is heard, and the
  // queue also stays put, so the check neither ends the game nor moves the turn on.
  HeroHealth(0);
  PlayTurn();
  EXPECT_EQ(current(), TurnStep::FinishLevelCheck);
  EXPECT_TRUE(heard.empty());
}

TEST_F(FinishLevelTest, AWinStoresTheNextLevelAndResetsTheLongestDayBeforeGameOverThenSuccess) {
  DataManager::SetInt(SaveKeys::longestDaySurvived, 6);
  Fight(2);
  // Called directly on day 2 of 10, so the outcome of a win is checked without its conditions
  // being met.
  FinishLevelController::instance->Win();
  EXPECT_EQ(heard, (std::vector<std::string>{"GameOver", "Success"}));
  EXPECT_EQ(levelAtGameOver, 2) << "absolute level 1 + 1";
  EXPECT_EQ(longestAtGameOver, 0);
  EXPECT_EQ(engine::Haptics::Get().played().back(), engine::HapticPreset::Success);
}

TEST_F(FinishLevelTest, WithoutAHeroTheLoseTestIsFalseAndLogged) {
  h.ExpectLog(engine::LogLevel::Warning, "FinishLevelController on 'Managers': there is no hero to test for defeat");
  Fight(2);
  engine::Object::Destroy(hero);
  // The frame after Destroy lets the removal take effect before the hero is looked for.
  h.Step();
  EXPECT_FALSE(FinishLevelController::instance->LoseConditionsMet());
  // Counted before PlayTurn, so the one warning belongs to the direct call above.
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "there is no hero to test for defeat"), 1) << h.LogText();
  EXPECT_FALSE(FinishLevelController::instance->WinConditionsMet()) << "day 2 of 10";
  steps.clear();
  PlayTurn();
  // A missing hero must not count as a defeated one, or the queue would rest at the level check as
  // it does after a loss.
  EXPECT_EQ(current(), TurnStep::PlayerInput) << "without a hero the fight goes on";
}

TEST_F(FinishLevelTest, WithoutAChapterManagerTheWinTestIsFalseAndLogged) {
  h.ExpectLog(engine::LogLevel::Warning,
              "FinishLevelController on 'Managers': there is no chapter manager to test for victory");
  // Fight needs the chapter manager to choose the day, so the manager can be destroyed only
  // afterwards.
  Fight(2);
  engine::Object::Destroy(&chapters());
  h.Step();
  EXPECT_FALSE(FinishLevelController::instance->WinConditionsMet());
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "there is no chapter manager to test for victory"), 1) << h.LogText();
  PlayTurn();
  EXPECT_EQ(current(), TurnStep::PlayerInput) << "without a chapter the fight goes on";
}

}  // namespace
