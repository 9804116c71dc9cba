/*
 * Ends runs in a booted game by a win or a loss and presses Continue on the result panel, which
 * moves the run's coins to the permanent coins over several frames and then leaves for the level
 * step. The checks rest on one rule: run coins plus permanent coins keep the same sum, through the
 * count-up, an early hide and a killed process. Coins are handed out before the run is ended,
 * since the reward is what the run holds at that moment.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetDatabase.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "game/Currency/Config/CurrencyTypeConfig.h"
#include "game/Levels/Managers/FinishLevelController.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/FailPanel.h"
#include "game/Menu/Views/WinPanel.h"
#include "tests/game/RunWorld.h"

namespace {

using Game::DataManager;
using Game::GameState;
using Game::LevelResultPanel;
using Game::SaveKeys;

class LevelResultPanelTest : public RunWorld::Fixture {
 protected:
  void SetUp() override { Boot(); }

  // A run that collected `runCoins` on top of `permanent` coins, ended by `end` (Win or Fail).
  LevelResultPanel* End(bool won, int runCoins, int permanent = 7) {
    EnterGameplay();
    // The 7 coins already owned show whether the reward is added to them or written over them: 7 +
    // 30 must give 37.
    coins().AddDefaultCurrency(permanent);
    coins().AddRunDefaultCurrency(runCoins);
    if (won) {
      Game::FinishLevelController::instance->Win();
      return Game::MenuManager::GetPanel<Game::WinPanel>();
    }
    Game::FinishLevelController::instance->Fail();
    return Game::MenuManager::GetPanel<Game::FailPanel>();
  }
  // This helper and the two below reach the panel's children by position: 0 is the Continue
  // button, 1 the reward text, 2 the burst. Reordering those children breaks them.
  static engine::Button& ContinueOf(LevelResultPanel* p) {
    return *p->gameObject()->transform()->GetChild(0)->gameObject()->GetComponent<engine::Button>();
  }
  static std::string RewardTextOf(LevelResultPanel* p) {
    return p->gameObject()->transform()->GetChild(1)->gameObject()->GetComponent<engine::Text>()->text;
  }
  static engine::GameObject& BurstOf(LevelResultPanel* p) {
    return *p->gameObject()->transform()->GetChild(2)->gameObject();
  }
  int permanent() { return coins().GetAmount(*DefaultCoins()); }
  const Game::CurrencyTypeConfig* DefaultCoins();
  // The coin sound (the clip "Arrow" in LevelSounds) played so far.
  int CoinSounds() {
    int n = 0;
    for (auto& p : engine::Audio::Get().recorder()->played()) n += p.clip == "Arrow";
    return n;
  }
};

const Game::CurrencyTypeConfig* LevelResultPanelTest::DefaultCoins() {
  return engine::Assets::Get<Game::CurrencyTypeConfig>("RunCoins");
}

TEST_F(LevelResultPanelTest, ContinueBanksTheRunsCoinsStepByStepThenLeavesThroughThePanelsLevelStep) {
  ExpectLog(engine::LogLevel::Warning, "MenuManager.GetPanel<Game::MainPanel>: no such panel under the UI root 'UI'");
  struct Case {
    const char* name;
    bool won;
    int reward;
    float finishAt;  // seconds after the press
    int levelAfter;  // the absolute level loaded after the finish
  };
  // A win goes from level 0 to 1 and a loss stays at 0. With no coins there is no count-up to wait
  // for, so the finish comes at 0.1 s instead of 0.7 s.
  const std::vector<Case> cases = {
      {"won, 30 coins", true, 30, 0.7f, 1},
      {"lost, 30 coins", false, 30, 0.7f, 0},
      {"won, no coins", true, 0, 0.1f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The saves go before the restart, so the new game does not read the last case's 37 coins or
    // its level 1.
    DataManager::DeleteAll();
    Restart();
    LevelResultPanel* panel = End(c.won, c.reward);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsEnabled());
    EXPECT_EQ(RewardTextOf(panel), "Coins: " + std::to_string(c.reward));
    EXPECT_TRUE(ContinueOf(panel).interactable);

    const size_t hapticsBefore = engine::Haptics::Get().played().size();
    const int soundsBefore = CoinSounds();
    ContinueOf(panel).onClick.Raise();
    EXPECT_EQ(CoinSounds(), soundsBefore + 1) << "the coin sound, also for no coins";
    EXPECT_FALSE(ContinueOf(panel).interactable) << "one press per showing";
    EXPECT_EQ(BurstOf(panel).activeSelf(), c.reward > 0);
    // Looks 0.05 s before the finish and, after the later step of 0.1 s, 0.05 s behind it: at 0.65
    // s and 0.75 s with coins.
    h().StepSeconds(c.finishAt - 0.05f);
    // Every frame of the count-up keeps run + permanent at the same total.
    EXPECT_EQ(permanent() + coins().GetDefaultRunAmount(), 7 + c.reward);
    EXPECT_EQ(permanent(), 7 + c.reward) << "all banked before the finish";
    EXPECT_TRUE(panel->IsEnabled());
    EXPECT_EQ(engine::Haptics::Get().played().size() > hapticsBefore, c.reward > 0);
    h().StepSeconds(0.1f);
    EXPECT_FALSE(panel->IsEnabled()) << "the finish hides the panel";
    EXPECT_FALSE(BurstOf(panel).activeSelf());
    EXPECT_EQ(coins().GetDefaultRunAmount(), 0);
    EXPECT_FALSE(DataManager::HasKey(SaveKeys::RunCurrencyKey("RunCoins")));
    ASSERT_TRUE(h().RunUntil([] { return !Game::LevelManager::instance->IsLoading(); })) << h().LogText();
    EXPECT_EQ(Game::LevelManager::instance->GetAbsoluteLevelID(), c.levelAfter);
    EXPECT_EQ(state(), GameState::MainMenu);
    EXPECT_EQ(permanent(), 7 + c.reward);
    EXPECT_EQ(h().errors(), 0) << h().LogText();
  }
}

TEST_F(LevelResultPanelTest, EveryFrameOfTheCountUpKeepsTheCoinsTotalAndTheStepsAddUpToTheReward) {
  ExpectLog(engine::LogLevel::Warning, "MenuManager.GetPanel<Game::MainPanel>: no such panel under the UI root 'UI'");
  LevelResultPanel* panel = End(true, 45);
  ContinueOf(panel).onClick.Raise();
  int last = permanent();
  int steps = 0;
  for (int frame = 0; frame < 60; ++frame) {
    h().Step();
    ASSERT_EQ(permanent() + coins().GetDefaultRunAmount(), 52) << "frame " << frame;
    ASSERT_GE(permanent(), last);
    steps += permanent() > last;
    last = permanent();
  }
  EXPECT_EQ(permanent(), 52);
  EXPECT_GT(steps, 1) << "counted up, not paid at once";
}

TEST_F(LevelResultPanelTest, HidingThePanelMidCountUpBanksTheRestAtOnceAndCancelsItsFinish) {
  ExpectLog(engine::LogLevel::Warning, "MenuManager.GetPanel<Game::MainPanel>: no such panel under the UI root 'UI'");
  LevelResultPanel* panel = End(true, 40);
  ContinueOf(panel).onClick.Raise();
  h().StepSeconds(0.3f);
  ASSERT_GT(permanent(), 7);
  ASSERT_LT(permanent(), 47) << "mid count-up";
  // The rest is banked inside this call, with no frame stepped before the checks: 7 + 40 = 47.
  panel->SetEnabled(false, false);
  EXPECT_EQ(permanent(), 47);
  EXPECT_EQ(coins().GetDefaultRunAmount(), 0);
  // Shown again (a later end) and continued: the first showing's finish does not also leave.
  panel->SetEnabled(true, true);
  panel->RewardPlayer(0);
  EXPECT_TRUE(ContinueOf(panel).interactable);
  ContinueOf(panel).onClick.Raise();
  // Long enough for the second finish, and also for the first one, which would have come about 0.4
  // s after the hiding had it not been cancelled.
  h().StepSeconds(1.0f);
  ASSERT_TRUE(h().RunUntil([] { return !Game::LevelManager::instance->IsLoading(); })) << h().LogText();
  EXPECT_EQ(Game::LevelManager::instance->GetAbsoluteLevelID(), 1) << "one next level, not two";
  EXPECT_EQ(permanent(), 47);
}

TEST_F(LevelResultPanelTest, TheRewardLabelIsFormattedFromItsAuthoredTextEachTime) {
  LevelResultPanel* panel = End(true, 0);
  panel->RewardPlayer(120);
  EXPECT_EQ(RewardTextOf(panel), "Coins: 120");
  // A label that formatted its own last output would have no placeholder left and would still read
  // 120.
  panel->RewardPlayer(5);
  EXPECT_EQ(RewardTextOf(panel), "Coins: 5");
  EXPECT_EQ(panel->rewardAmount(), 5);
}

// The game killed at random moments of the count-up, then started again over the same saves:
// the coins of the run and the permanent coins together never change, whatever the moment.
TEST_F(LevelResultPanelTest, AGameKilledAnywhereInTheCountUpNeitherLosesNorDoublesTheRunsCoins) {
  EnterGameplay();
  coins().AddDefaultCurrency(7);
  coins().AddRunDefaultCurrency(60);
  const int total = 67;
  std::mt19937 rng(20241226);
  bool sawPartial = false;
  for (int kill = 0; kill < 24; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    if (coins().GetDefaultRunAmount() == 0) {
      coins().AddRunDefaultCurrency(60);  // a new run's coins
    }
    const int before = permanent();
    const int expected = before + coins().GetDefaultRunAmount();
    ASSERT_GE(expected, total);
    // The pipe tells the parent that the child has pressed Continue, so the random delay starts
    // with the count-up and not during the child's boot.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    ShutDown();  // the store file is not shared with the child while open
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child plays on the same saves and ends by _exit, so it does not return into the test
    // runner and run the remaining tests a second time.
    if (child == 0) {
      ::close(ready[0]);
      Boot();
      EnterGameplay();
      Game::FinishLevelController::instance->Win();
      ContinueOf(Game::MenuManager::GetPanel<Game::WinPanel>()).onClick.Raise();
      const char go = 1;
      if (::write(ready[1], &go, 1) != 1) ::_exit(2);
      // The pauses alone take 120 × 1.5 ms = 180 ms, twice the longest delay of 90 ms, so the kill
      // comes while the child is still stepping frames.
      for (int frame = 0; frame < 120; ++frame) {
        h().Step();
        ::usleep(1500);
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    // With the parent's write end closed, a child that dies before writing makes the read return 0
    // and fail the test, rather than block for good.
    char go = 0;
    ASSERT_EQ(::read(ready[0], &go, 1), 1);
    ::close(ready[0]);
    ::usleep(std::uniform_int_distribution<int>(0, 90000)(rng));
    ::kill(child, SIGKILL);
    // The child is reaped before the next boot, so that two processes do not have the store open
    // at once.
    int status = 0;
    ::waitpid(child, &status, 0);

    Boot();
    const int banked = permanent();
    EXPECT_EQ(banked + coins().GetDefaultRunAmount(), expected) << "after a kill at this moment";
    // Set by a kill that left some coins banked and some still in the run; without one, the test
    // would have shown nothing about the count-up itself.
    sawPartial = sawPartial || (coins().GetDefaultRunAmount() > 0 && banked > before);
  }
  EXPECT_TRUE(sawPartial) << "some kills fell inside the count-up";
}

}  // namespace
