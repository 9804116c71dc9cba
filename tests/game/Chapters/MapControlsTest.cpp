// The chapter map's controls over a run: which button each day shows, live and after a resume;
// the lock after each change; the last day's click; the boss banner; the day label; the
// developer's day jump.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/testing/Listen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Chapters/Views/ChoiceEventLogView.h"
#include "game/Chapters/Views/TestChapterButton.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "tests/game/Chapters/MapWorld.h"

namespace {

using Game::GameMode;

// Each test starts on a booted map, and some boot it again, either over the same saves to play a
// resume or after wiping them for a fresh run. The helpers are public because the lambdas in the
// day table call them through a MapControls reference, which protected access would not allow.
class MapControls : public MapWorld::Fixture {
 protected:
  void SetUp() override { BootMap(); }

 public:
  // The open choice of the day picked in the log, option B (c2: -10% health).
  void PickB() {
    // Walks from the newest entry back, so the latest choice is the one answered; entries of other
    // kinds have no ChoiceEventLogView and are passed over.
    for (auto it = log->spawnedLogs().rbegin(); it != log->spawnedLogs().rend(); ++it) {
      if (auto* choice = (*it)->GetComponent<Game::ChoiceEventLogView>()) {
        choice->OnButtonBClick();
        return;
      }
    }
    ADD_FAILURE() << "no choice in the log";
  }
  bool BannerShown() { return e2e::FindActive("BannerView") != nullptr; }
};

// One row: the moves that lead from a fresh run to the day, and which of the two buttons must then
// be shown. An open choice shows neither, and no row shows both.
struct DayCase {
  const char* name;
  std::function<void(MapControls&)> play;
  bool nextDay, startCombat;
};

TEST_F(MapControls, EachKindOfDayShowsItsButtonLiveAndAfterAResume) {
  const std::vector<DayCase> cases = {
      {"a fresh run", [](MapControls&) {}, true, false},
      {"a neutral day", [](MapControls& t) { t.ToNeutral(); }, true, false},
      {"an open choice", [](MapControls& t) { t.ToChoice(); }, false, false},
      {"a picked choice",
       [](MapControls& t) {
         t.ToChoice();
         t.PickB();
       },
       true, false},
      {"a passive day", [](MapControls& t) { t.ToPassive(); }, true, false},
      {"a fight not fought", [](MapControls& t) { t.ToRandomFight(); }, false, true},
      {"a won fight",
       [](MapControls& t) {
         t.ToRandomFight();
         t.WinFight();
       },
       true, false},
      {"the boss day", [](MapControls& t) { t.ToBoss(); }, false, true},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Wiping the saves before the boot keeps one row's progress out of the next, since each `play`
    // counts on a fresh run.
    Game::DataManager::DeleteAll();
    BootMap();
    EnterGameplay();
    c.play(*this);
    // The buttons lock for one second (inactiveTime), so 1.1 seconds puts the tappable checks just
    // past the lock.
    h().StepSeconds(1.1f);
    EXPECT_EQ(Shown("NextDayButton"), c.nextDay) << "live";
    EXPECT_EQ(Shown("StartCombatButton"), c.startCombat) << "live";
    EXPECT_EQ(e2e::Tappable("NextDayButton"), c.nextDay) << "live, after the lock";

    BootMap();  // the process starts again over the same saves
    EnterGameplay();
    h().StepSeconds(1.1f);
    EXPECT_EQ(Shown("NextDayButton"), c.nextDay) << "resumed";
    EXPECT_EQ(Shown("StartCombatButton"), c.startCombat) << "resumed";
    // The tap target of the fight control is its child FightButton; the CanvasGroup that Shown()
    // reads sits on the parent StartCombatButton.
    EXPECT_EQ(e2e::Tappable("FightButton"), c.startCombat) << "resumed, after the lock";
    EXPECT_EQ(h().errors(), 0) << h().LogText();
  }
}

TEST_F(MapControls, ALockHoldsTheButtonForItsTimeAndTheNewestLockDecidesWhenItEnds) {
  EnterGameplay();
  ToNeutral();  // the first lock: one second
  const std::string before = std::to_string(chapters().dayNumber());
  engine::Vector2 at = e2e::CentreOf(*e2e::FindActive("NextDayButton"));
  // The pointer is injected at the button's centre, so the tap is really sent while the button is
  // locked and the unchanged day shows that the lock swallowed it.
  engine::Input::InjectPointerDown(at);
  engine::Input::InjectPointerUp(at);
  h().Step();
  EXPECT_EQ(std::to_string(chapters().dayNumber()), before) << "a tap during the lock does nothing";

  // With the first lock starting at 0 and the next day coming at about 0.6, the second lock runs
  // to about 1.6. The check at 1.1 is past the first end but inside the second lock; the one at
  // 1.7 is past both.
  h().StepSeconds(0.6f);
  NextDay({0.7f, 0.5f}, {0});  // a passive day: the next-day button again, a second lock
  h().StepSeconds(0.5f);       // past the end of the first lock
  EXPECT_FALSE(e2e::Tappable("NextDayButton")) << "the first lock's end does not cut the second short";
  h().StepSeconds(0.6f);
  EXPECT_TRUE(e2e::Tappable("NextDayButton"));
}

TEST_F(MapControls, TheClickOnTheLastDayWinsOnceAndLeavesTheButtonLocked) {
  int wins = 0;
  // Only Success is counted, so another result raised on the way leaves `wins` alone.
  engine::testing::Listen<Game::GameResult> result(Game::GameStateManager::GameResultChanged,
                                                   [&](Game::GameResult r) { wins += r == Game::GameResult::Success; });
  EnterGameplay();
  ToBoss();
  WinFight();
  ASSERT_TRUE(e2e::TapButton(h(), "NextDayButton"));
  EXPECT_EQ(wins, 1);
  // Twice the usual lock time, so a lock that merely ran out would show up as an interactable
  // button.
  h().StepSeconds(2);
  // Holds both when the button is hidden and when it is shown but not interactable; the first
  // operand keeps the second from dereferencing null.
  EXPECT_FALSE(e2e::FindActive("NextDayButton") &&
               e2e::FindActive("NextDayButton")->GetComponent<engine::Button>()->interactable);
  EXPECT_EQ(wins, 1);
}

TEST_F(MapControls, TheBossBannerShowsForAFixedFightOnlyOutsideTheArenaAndANewShowKeepsItsFullTime) {
  EnterGameplay();
  ToRandomFight();
  Game::GameModeManager::instance->ChangeGameMode(GameMode::Combat);
  EXPECT_FALSE(BannerShown()) << "a random day's fight is no boss fight";
  Game::GameModeManager::instance->ChangeGameMode(GameMode::Story);

  Game::DataManager::DeleteAll();
  BootMap();
  EnterGameplay();
  ToBoss();
  Game::GameModeManager::instance->ChangeGameMode(GameMode::Combat);
  EXPECT_TRUE(BannerShown());
  // The first show would hide at 2.0 seconds. Leaving at 1.5 and coming back at once moves the end
  // to 3.5, so the banner must still be up at 2.5 and gone at 3.7.
  h().StepSeconds(1.5f);
  Game::GameModeManager::instance->ChangeGameMode(GameMode::Story);
  EXPECT_FALSE(BannerShown());
  Game::GameModeManager::instance->ChangeGameMode(GameMode::Combat);
  h().StepSeconds(1.0f);  // the first show's hide would fall here
  EXPECT_TRUE(BannerShown()) << "the newer show keeps its own time";
  h().StepSeconds(1.2f);
  EXPECT_FALSE(BannerShown());

  Game::GameModeManager::instance->ChangeGameMode(GameMode::Story);
  // The arena is switched on while in Story, and the day is still the boss day, so the arena flag
  // is the only difference from the shows above.
  Game::ArenaModeManager::instance->SetIsArenaMode(true);
  Game::GameModeManager::instance->ChangeGameMode(GameMode::Combat);
  EXPECT_FALSE(BannerShown()) << "never in the arena";
}

TEST_F(MapControls, TheDayLabelShowsTheDayFromOne) {
  // Looks the label up again on each call, so it reads the text as it is now and not as it was
  // when the lambda was made.
  auto label = [] { return e2e::FindActive("DayLabel")->GetComponent<engine::Text>()->text; };
  EnterGameplay();
  EXPECT_EQ(label(), "Day 0") << "a fresh run";
  ToChoice();
  EXPECT_EQ(label(), "Day 2");
}

struct JumpCase {
  const char* typed;
  int dayAfter;  // -2: the level is won
};

TEST_F(MapControls, TheDeveloperJumpTakesTheTypedDayClampedToTheChapter) {
  // The chapter bounds the jump on both sides: -5 lands on day 0, and 99 runs past the last day
  // and wins the level. "x2" is no number, so the jump uses the "1" set before it.
  const std::vector<JumpCase> cases = {{"1", 1}, {"3", 3}, {"-5", 0}, {"99", -2}, {"x2", 1}};
  for (const JumpCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Game::DataManager::DeleteAll();
    BootMap();
    EnterGameplay();
    auto* jump =
        Place(R"({"name": "Jump", "components": [{"type": "Button"}, {"type": "TestChapterButton"}]})", nullptr)
            ->GetComponent<Game::TestChapterButton>();
    // Gives the day a known value first; without it the "x2" row would have nothing definite to
    // fall back on.
    jump->SetDay("1");
    jump->SetDay(c.typed);  // text that is not a number leaves the day as it was
    // The jump does not go through NextDay, which is handed such lists as arguments, so the test
    // fills them itself before the click.
    fractions = {0.0f, 0.0f};
    ints = {0};
    jump->OnButtonClick();
    if (c.dayAfter == -2) {
      EXPECT_EQ(Game::GameStateManager::instance->currentGameResult(), Game::GameResult::Success);
    } else {
      EXPECT_EQ(chapters().dayNumber(), c.dayAfter);
    }
  }
}

}  // namespace
