// The day log over a run: the entries each kind of day adds, the pick of a choice and its reward,
// a resumed day, a choice left open, a lethal pick, the win flashes, and the tutorial's fight text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TemplateDatabase.h"
#include "engine/testing/Listen.h"
#include "game/Chapters/Views/ChoiceEventLogView.h"
#include "game/Chapters/Views/DayEventsLogView.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "tests/game/Chapters/MapWorld.h"

namespace {

using Lines = std::vector<std::string>;

class DayLog : public MapWorld::Fixture {
 protected:
  void SetUp() override { BootMap(); }

 public:
  // Searches from the newest entry back, so a later choice hides an earlier one. It does not look
  // at decided(), and gives null when the log holds no choice.
  Game::ChoiceEventLogView* OpenChoice() {
    for (auto it = log->spawnedLogs().rbegin(); it != log->spawnedLogs().rend(); ++it) {
      if (auto* choice = (*it)->GetComponent<Game::ChoiceEventLogView>()) return choice;
    }
    return nullptr;
  }
  static bool Flashing(const std::string& name) { return e2e::FindActive(name) != nullptr; }
};

struct EntryCase {
  const char* name;
  std::function<void(DayLog&)> play;
  Lines lines;  // every entry of the log, the opening line first
};

TEST_F(DayLog, EachKindOfDayAddsItsMarkerAndItsEntry) {
  // Day markers count from 1. An undecided choice is a longer line than a closed one: "Choice two
  // |  |  | " shrinks to "Choice two | " once the next day arrives, so the later cases expect the
  // short form.
  const std::vector<EntryCase> cases = {
      {"a fresh run", [](DayLog&) {}, {"The test road begins"}},
      {"a neutral day", [](DayLog& t) { t.ToNeutral(); }, {"The test road begins", "Day 1", "Rain"}},
      {"a choice",
       [](DayLog& t) { t.ToChoice(); },
       {"The test road begins", "Day 1", "Rain", "Day 2", "Choice two |  |  | "}},
      {"a passive day",
       [](DayLog& t) { t.ToPassive(); },
       {"The test road begins", "Day 1", "Rain", "Day 2", "Choice two | ", "Day 3", "Passive two |  | -10%"}},
      {"a fight",
       [](DayLog& t) { t.ToRandomFight(); },
       {"The test road begins", "Day 1", "Rain", "Day 2", "Choice two | ", "Day 3", "Fight one"}},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The saves go before the boot, or the new world would resume the run the previous case left
    // behind.
    Game::DataManager::DeleteAll();
    BootMap();
    EnterGameplay();
    c.play(*this);
    EXPECT_EQ(LogLines(), c.lines);
    EXPECT_EQ(h().errors(), 0) << h().LogText();
  }
}

TEST_F(DayLog, AWonFightAddsItsSpoilsAndAPassiveDayFlashesItsWinTypeForOneSecond) {
  EnterGameplay();
  ToRandomFight();
  EXPECT_TRUE(Flashing("FlashNone")) << "a fight flashes 'none'";
  Game::EnemiesManager::CombatWon.Raise({});
  // Seven is the opening line, three day markers and the entries Rain, Choice two and Fight one.
  EXPECT_EQ(LogLines().size(), 7u) << "an empty wave adds nothing";
  h().StepSeconds(1.1f);
  EXPECT_FALSE(Flashing("FlashNone"));

  engine::GameObject* grunt = engine::Instantiate(*engine::Templates::Get("TestGrunt"));
  // The same enemy is listed twice, so one grunt is half of each sum: 2 experience and 10 gold.
  Game::EnemiesManager::CombatWon.Raise({grunt->GetComponent<Game::Enemy>(), grunt->GetComponent<Game::Enemy>()});
  EXPECT_EQ(LogLines().back(), "Spoils | +4 | +20") << "the sums of the wave's experience and gold";
}

TEST_F(DayLog, AWinFlashShownAgainKeepsItsFullSecond) {
  EnterGameplay();
  log->RenderWinEffect(Game::WinType::bigwin);
  EXPECT_TRUE(Flashing("FlashBig"));
  h().StepSeconds(0.8f);
  // The first flash starts at 0 and would hide at 1.0; this one starts at 0.8 and must last until
  // 1.8. The checks fall at 1.3, after the first hide time, and at 1.9, after the second.
  log->RenderWinEffect(Game::WinType::badluck);
  EXPECT_FALSE(Flashing("FlashBig"));
  h().StepSeconds(0.5f);  // the first flash's hide would fall here
  EXPECT_TRUE(Flashing("FlashBad"));
  h().StepSeconds(0.6f);
  EXPECT_FALSE(Flashing("FlashBad"));
}

TEST_F(DayLog, APickShowsItsRewardEndsTheChoiceAppliesItsEffectsOnceAndSavesTheOption) {
  int finished = 0;
  engine::testing::Listen<> done(Game::DayEventsLogView::ChoiceFinished, [&] { ++finished; });
  EnterGameplay();
  ToChoice();
  Game::ChoiceEventLogView* choice = OpenChoice();
  ASSERT_NE(choice, nullptr);
  choice->OnButtonBClick();
  choice->OnButtonBClick();  // the buttons are gone: a second tap cannot pick again
  choice->OnButtonAClick();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(LogLines().back(), "-10%") << "option B's text (none here) and its one effect";
  EXPECT_EQ(health().currentHealth(), 90);
  // Options are saved by index, A as 0 and B as 1; the -1 default tells a missing key from option
  // A.
  EXPECT_EQ(Game::DataManager::GetInt(Game::SaveKeys::runLastEventChoiceID, -1), 1);

  // No DeleteAll here, so the saved day and option survive the boot. A resumed log begins at the
  // saved day, without the opening line or earlier days.
  BootMap();  // a resume of the picked day
  EnterGameplay();
  EXPECT_EQ(LogLines(), (Lines{"Day 2", "Choice two | ", "-10%"})) << "decided, with the saved option's reward";
  EXPECT_EQ(health().currentHealth(), 90) << "nothing applied again";
}

TEST_F(DayLog, AChoiceLeftOpenIsClosedByTheNextDayAndEachPickAnswersItsOwnEntry) {
  EnterGameplay();
  ToChoice();
  Game::ChoiceEventLogView* first = OpenChoice();
  // The first argument feeds the draw between event lists and the second the pick inside the
  // chosen list, so 0.0 lands on the choices and 0 on c1.
  NextDay({0.0f}, {0});  // the next day is a choice too (c1: option A pays 5 coins)
  EXPECT_TRUE(first->decided()) << "an earlier day's choice closes";
  first->OnButtonBClick();
  EXPECT_EQ(health().currentHealth(), 100) << "the closed entry picks nothing";
  Game::ChoiceEventLogView* second = OpenChoice();
  ASSERT_NE(second, first);
  second->OnButtonAClick();
  EXPECT_EQ(LogLines().back(), "+5");
  EXPECT_EQ(Game::DataManager::GetInt(Game::SaveKeys::runLastEventChoiceID, -1), 0);
}

TEST_F(DayLog, AFightEntryDuringALiveTutorialShowsTheTutorialsText) {
  Place(R"({"name": "Tutorial", "components": [{"type": "LevelTutorial"}]})", nullptr);
  EnterGameplay();  // a tutorial without steps completes at once
  // Empty saves and a new world, so nothing of the completed tutorial carries over. The next one
  // has a step that waits for combat and is thus still running when the fight entry is added.
  Game::DataManager::DeleteAll();
  BootMap();
  auto* tutorial = Place(
      R"({"name": "Tutorial", "components": [{"type": "LevelTutorial", "fields": {"_tutorialsContainer": {"object": "steps"}}}],
    "children": [{"name": "Steps", "id": "steps", "children": [{"name": "Wait", "components": [{"type": "WaitForCombatTutorialStep"}]}]}]})",
      nullptr);
  ASSERT_NE(tutorial, nullptr);
  EnterGameplay();
  ToRandomFight();
  EXPECT_EQ(LogLines().back(), "Link gems to strike!");
}

TEST_F(DayLog, ALethalPickEndsTheRunAndTheLogIsClearedOnceThePickIsOver) {
  ExpectLog(engine::LogLevel::Warning, "MenuManager.GetPanel<Game::MainPanel>: no such panel under the UI root 'UI'");
  EnterGameplay();
  ToNeutral();
  NextDay({0.0f}, {2});  // c3: option A takes all of the hero's max health
  Game::ChoiceEventLogView* choice = OpenChoice();
  ASSERT_NE(choice, nullptr);
  // The level is lost inside this call, while the pick still has entries of its own to add.
  // Clearing at that moment would leave those behind, so the log is checked after the click has
  // returned.
  choice->OnButtonAClick();
  EXPECT_EQ(state(), Game::GameState::GameOver) << h().LogText();
  EXPECT_TRUE(LogLines().empty()) << "the run's end clears the log, after the pick's own entries";
  EXPECT_EQ(h().errors(), 0) << h().LogText();
}

TEST_F(DayLog, TheEndOfARunClearsTheLogAndTheMainMenuShowsTheOpeningLineAgain) {
  EnterGameplay();
  ToNeutral();
  Game::GameStateManager::instance->ChangeState(Game::GameState::GameOver);
  EXPECT_TRUE(LogLines().empty());
  // The opening line comes back with the menu, not with the end of the run, so the log is empty in
  // between.
  Game::GameStateManager::instance->ChangeState(Game::GameState::MainMenu);
  EXPECT_EQ(LogLines(), (Lines{"The test road begins"}));
}

}  // namespace
