/*
 * Checks how a run is saved, resumed, dropped and cleaned up. The tests play to a chosen day,
 * often change the stored keys by hand, restart the game over the same saves and enter gameplay,
 * which is where the run is resumed or begun afresh. The saves outlive a restart, so tests that
 * loop over cases wipe them and restart before each one. Results are read both from the live
 * managers and from the stored keys, since the two must agree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Chapters/Config/DayEventConfig.h"
#include "game/Chapters/Managers/DayEventEffectController.h"
#include "game/Experience/Managers/ExperienceManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/Levels/Managers/FinishLevelController.h"
#include "game/Saves/Managers/SaveRunController.h"
#include "tests/game/RunWorld.h"

namespace {

using Game::DataManager;
using Game::GameMode;
using Game::RewardType;
using Game::SaveKeys;

// Tries each event type in turn, because the label sits in eventName for choice and passive events
// but in description for combat and neutral ones. A null event fails every cast and gives "none",
// so a missing day event shows up as a failed comparison and not as a crash.
std::string NameOf(const Game::DayEventConfig* e) {
  if (auto* c = dynamic_cast<const Game::ChoiceEvent*>(e)) return c->eventName;
  if (auto* p = dynamic_cast<const Game::PassiveEvent*>(e)) return p->eventName;
  if (auto* f = dynamic_cast<const Game::CombatEvent*>(e)) return f->description;
  if (auto* n = dynamic_cast<const Game::NeutralEvent*>(e)) return n->description;
  return "none";
}

// PickB is public because the case lambdas call it through a SaveRunTest reference, which
// protected access would not allow from the generated test class.
class SaveRunTest : public RunWorld::Fixture {
 protected:
  void SetUp() override { Boot(); }

 public:
  // Option B of c2 as the day log picks it: the option first, then its effects (-10% health).
  void PickB() {
    // Option indices count from 0, so 1 is B.
    DataManager::SetInt(SaveKeys::runLastEventChoiceID, 1);
    // From 100 health, -0.1 takes 10 and leaves the 90 that the resumed case expects.
    Game::DayEventEffectController::instance->ExecuteEffects({{RewardType::HP, -0.1f}, {RewardType::NONE, 0.0f}});
  }
};

// One way of leaving a run: `play` brings a fresh run to the point of leaving, and the other
// fields are what must be found after the restart.
struct ResumeCase {
  const char* name;
  std::function<void(SaveRunTest&)> play;
  int day;
  const char* event;
  bool resolved;
  int health;
};

TEST_F(SaveRunTest, ARunLeftOnAnyKindOfDayResumesAfterARestartOnThatDayWithItsEventResolutionAndHealth) {
  const std::vector<ResumeCase> cases = {
      {"neutral day", [](SaveRunTest& t) { t.ToNeutral(); }, 0, "Rain", false, 100},
      {"choice not picked", [](SaveRunTest& t) { t.ToChoice(); }, 1, "c2", false, 100},
      {"choice picked",
       [](SaveRunTest& t) {
         t.ToChoice();
         t.PickB();
       },
       1, "c2", true, 90},
      {"passive", [](SaveRunTest& t) { t.ToPassive(); }, 2, "p2", true, 90},
      {"fight not fought", [](SaveRunTest& t) { t.ToRandomFight(); }, 2, "e1", false, 100},
      {"fight won",
       [](SaveRunTest& t) {
         t.ToRandomFight();
         t.WinFight();
       },
       2, "e1", true, 60},
      {"boss day not fought", [](SaveRunTest& t) { t.ToBoss(); }, 3, "boss", false, 90},
  };
  for (const ResumeCase& c : cases) {
    SCOPED_TRACE(c.name);
    DataManager::DeleteAll();
    // This restart follows the wipe, so nothing held in memory from the previous case reaches the
    // new run; the one after `play` keeps the saves and is the one under test.
    Restart();
    EnterGameplay();
    c.play(*this);
    ASSERT_EQ(chapters().dayNumber(), c.day) << h().LogText();

    Restart();
    // Read before gameplay is entered, so the value can only come from creating the hero and not
    // from resuming the day.
    EXPECT_EQ(health().currentHealth(), c.health) << "the hero is created with the saved health";
    EnterGameplay();
    EXPECT_EQ(chapters().dayNumber(), c.day);
    ASSERT_NE(chapters().dayEvent(), nullptr) << h().LogText();
    EXPECT_EQ(NameOf(chapters().dayEvent()), c.event);
    EXPECT_EQ(chapters().dayEvent()->wasResolvedBefore, c.resolved);
    EXPECT_EQ(health().currentHealth(), c.health) << "a resolved day is not applied again";
    // The fallback is -2 because -1 is a real stored value, the day of a run that has not reached
    // its first day.
    EXPECT_EQ(DataManager::GetInt(SaveKeys::runDay, -2), c.day);
    EXPECT_EQ(h().errors(), 0) << h().LogText();
  }
}

TEST_F(SaveRunTest, APassiveDayResumedBeforeItsEffectsWereRecordedIsAppliedAgain) {
  EnterGameplay();
  ToPassive();
  // Puts the save in the state of a run left after the health loss but before the day was marked
  // as resolved.
  DataManager::SetBool(SaveKeys::runLastEventResolved, false);
  Restart();
  EnterGameplay();
  // The effect lands twice, 100 to 90 and then 80: each application takes a flat 10, as a tenth of
  // the current 90 would have left 81.
  EXPECT_EQ(health().currentHealth(), 80);
  EXPECT_TRUE(DataManager::GetBool(SaveKeys::runLastEventResolved, false));
}

TEST_F(SaveRunTest, TheEndOfARunDeletesItsKeysUpToTheStoredDayAndResetsItsBonusesButKeepsTheOverwrittenOnes) {
  ExpectLog(engine::LogLevel::Warning, "MenuManager.GetPanel<Game::MainPanel>: no such panel under the UI root 'UI'");
  EnterGameplay();
  ToBoss();
  stats().UpgradeDamage(false, 3);
  Game::ExperienceManager::instance->AddExperience(5);
  coins().AddRunDefaultCurrency(8);
  // A run saved in a longer chapter left keys past this chapter's four days.
  DataManager::SetInt(SaveKeys::runDay, 6);
  // Keys of both kinds are planted past day 3, the chapter's last, so a cleanup bounded by the
  // chapter's length and not by the stored day 6 would leave them behind.
  DataManager::SetInt(SaveKeys::RunEventIDKey(6), 0);
  DataManager::SetInt(SaveKeys::RunEventListIDKey(5), 1);
  DataManager::SetInt(SaveKeys::runLastEventChoiceID, 1);
  Game::FinishLevelController::instance->Fail();

  std::vector<std::string> left;
  std::vector<std::string> keys = {SaveKeys::runDay, SaveKeys::runLastEvent, SaveKeys::runLastEventResolved,
                                   SaveKeys::runHealth};
  for (int d = 0; d <= 6; ++d) {
    keys.push_back(SaveKeys::RunEventIDKey(d));
    keys.push_back(SaveKeys::RunEventListIDKey(d));
  }
  // Collects the names of surviving keys, so that a failure lists exactly which ones were left.
  for (const std::string& key : keys)
    if (DataManager::HasKey(key)) left.push_back(key);
  EXPECT_EQ(left, std::vector<std::string>{});
  EXPECT_EQ(stats().damageRunBonus(), 0);
  EXPECT_EQ(Game::ExperienceManager::instance->experience(), 0);
  EXPECT_EQ(DataManager::GetInt(SaveKeys::runLastEventChoiceID, -1), 1);
  EXPECT_TRUE(DataManager::HasKey(SaveKeys::runLastCombatElite));
  EXPECT_EQ(coins().GetDefaultRunAmount(), 8) << "the run's coins are banked by the result panels, not dropped here";
}

TEST_F(SaveRunTest, SavedIndicesThatDoNotFitTheChapterStartAFreshRun) {
  ExpectLog(engine::LogLevel::Warning,
            "ChapterManager on 'Managers': the saved day 9 is not a day of the chapter; the saved run is dropped and a "
            "fresh run starts");
  ExpectLog(engine::LogLevel::Warning,
            "ChapterManager on 'Managers': the saved event (list 0, event 5) of day 1 is not in the chapter; the saved "
            "run is dropped and a fresh run starts");
  ExpectLog(engine::LogLevel::Warning,
            "ChapterManager on 'Managers': the saved event (list 7, event 1) of day 1 is not in the chapter; the saved "
            "run is dropped and a fresh run starts");
  ExpectLog(engine::LogLevel::Warning,
            "ChapterManager on 'Managers': the saved option 2 of day 1 is neither A (0) nor B (1); the saved run is "
            "dropped and a fresh run starts");
  struct Case {
    const char* name;
    std::function<void()> tamper;
  };
  const std::vector<Case> cases = {
      {"a day past the chapter", [] { DataManager::SetInt(SaveKeys::runDay, 9); }},
      {"an event past its list", [] { DataManager::SetInt(SaveKeys::runLastEvent, 5); }},
      {"a list past the day's lists", [] { DataManager::SetInt(SaveKeys::RunEventListIDKey(1), 7); }},
      {"a picked option that is neither A nor B", [] { DataManager::SetInt(SaveKeys::runLastEventChoiceID, 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataManager::DeleteAll();
    Restart();
    EnterGameplay();
    ToChoice();
    // The pick stores a valid option first, so each case breaks a single value of an otherwise
    // sound save.
    PickB();
    // A run bonus that must be back at 0 once the saved run is dropped.
    stats().UpgradeDefence(false, 2);
    c.tamper();
    Restart();
    std::vector<int> days;
    // Joined after the restart, so only the days announced on entering gameplay are recorded: a
    // single -1, with no passing through the rejected day.
    engine::EventToken token = Game::ChapterManager::DayChanged.Join([&days](int d) { days.push_back(d); });
    EnterGameplay();
    // The handler holds a reference to the local `days`, so it must leave before that vector goes
    // out of scope.
    Game::ChapterManager::DayChanged.Leave(token);
    EXPECT_EQ(days, std::vector<int>{-1});
    EXPECT_EQ(chapters().dayNumber(), -1);
    EXPECT_EQ(chapters().dayEvent(), nullptr);
    EXPECT_EQ(DataManager::GetInt(SaveKeys::runDay, -2), -1);
    EXPECT_FALSE(DataManager::HasKey(SaveKeys::runLastEvent));
    EXPECT_EQ(stats().defenceRunBonus(), 0);
    EXPECT_EQ(h().CountLog(engine::LogLevel::Warning, "a fresh run starts"), 1) << h().LogText();
    NextDay();
    EXPECT_EQ(NameOf(chapters().dayEvent()), "Rain") << "the fresh run plays from its first day";
  }
}

TEST_F(SaveRunTest, TheHealthIsSavedOnlyInGameplayWhileTheHeroLives) {
  // A change of game mode serves as the trigger for saving throughout this test; only the state
  // around it varies.
  health().SetCurrentHealth(70);
  Game::GameModeManager::instance->ChangeGameMode(GameMode::Story);
  EXPECT_FALSE(DataManager::HasKey(SaveKeys::runHealth)) << "in the main menu";
  EnterGameplay();
  Game::GameModeManager::instance->ChangeGameMode(GameMode::Story);
  EXPECT_EQ(DataManager::GetInt(SaveKeys::runHealth, 0), 70);
  // 40 differs from the stored 70, so a save made without a hero could not go unnoticed.
  health().SetCurrentHealth(40);
  engine::Object::Destroy(hero);
  // Lets a frame pass so that the destruction has taken effect before the next trigger.
  h().Step();
  Game::GameModeManager::instance->ChangeGameMode(GameMode::Story);
  EXPECT_EQ(DataManager::GetInt(SaveKeys::runHealth, 0), 70) << "no hero";
}

}  // namespace
