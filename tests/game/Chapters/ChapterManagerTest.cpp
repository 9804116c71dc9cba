#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/data/AssetDatabase.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Chapters/Config/ChapterConfig.h"
#include "game/Chapters/Config/DayEventConfig.h"
#include "game/Chapters/Config/DayEvents.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Enemies/Config/EnemiesListConfig.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"
#include "tests/game/GameTest.h"

namespace {

using Game::ChapterManager;
using Game::DataManager;
using Game::DayEventConfig;
using Game::GameMode;
using Game::GameState;
using Game::GameStateManager;
using Game::SaveKeys;

// A readable name for an event of the test chapters.
std::string NameOf(const DayEventConfig* e) {
  if (!e) return "none";
  if (auto* c = dynamic_cast<const Game::ChoiceEvent*>(e)) return c->eventName;
  if (auto* p = dynamic_cast<const Game::PassiveEvent*>(e)) return p->eventName;
  if (auto* f = dynamic_cast<const Game::CombatEvent*>(e)) return f->description;
  if (auto* n = dynamic_cast<const Game::NeutralEvent*>(e)) return n->description;
  return "?";
}

// The chapter run of level `level` of TestLevelsChapter, with scripted draws: fractions and ints
// are taken from the queues in order (an empty queue fails the test).
class ChapterManagerTest : public GameTest::Fixture {
 protected:
  void Start(int level) {
    h.UseContent(GameTest::ContentRoot() + "/levels");
    DataManager::SetInt(SaveKeys::currentLevel, level);
    Build(R"({"name": "Managers", "components": [{"type": "GameStateManager"}, {"type": "GameModeManager"},
      {"type": "ArenaModeManager"}, {"type": "ChapterManager"}, {"type": "FinishLevelController"},
      {"type": "ObjectPoolManager", "fields": {"_poolPrefab": {"template": "ObjectPool"}}},
      {"type": "LevelManager", "fields": {"_levelsListConfig": "TestLevelsChapter"}}]})");
    chapters().randomValue = [this] {
      EXPECT_FALSE(fractions.empty()) << "an unexpected fraction draw";
      if (fractions.empty()) return 0.0f;
      float f = fractions.front();
      fractions.pop_front();
      return f;
    };
    chapters().randomRange = [this](int a, int b) {
      EXPECT_FALSE(ints.empty()) << "an unexpected int draw in [" << a << ", " << b << ")";
      if (ints.empty()) return a;
      int i = ints.front();
      ints.pop_front();
      EXPECT_TRUE(i >= a && i < b) << i << " is not in [" << a << ", " << b << ")";
      return i;
    };
    h.Step();
    ASSERT_TRUE(h.RunUntil([] { return !Game::LevelManager::instance->IsLoading(); })) << h.LogText();
  }
  ~ChapterManagerTest() override {
    ChapterManager::DayChanged.Leave(dayToken_);
    ChapterManager::DayEventChanged.Leave(eventToken_);
  }
  void Listen() {
    dayToken_ = ChapterManager::DayChanged.Join([this](int d) { heard.push_back("day " + std::to_string(d)); });
    eventToken_ =
        ChapterManager::DayEventChanged.Join([this](DayEventConfig* e) { heard.push_back("event " + NameOf(e)); });
  }
  void EnterGameplay() { GameStateManager::instance->ChangeState(GameState::Gameplay); }
  ChapterManager& chapters() { return *ChapterManager::instance; }
  GameState state() { return GameStateManager::instance->currentGameState(); }
  Game::CombatEvent* fight() { return dynamic_cast<Game::CombatEvent*>(chapters().dayEvent()); }
  const Game::EnemiesListConfig& testEnemies() { return *engine::Assets::Get<Game::EnemiesListConfig>("TestEnemies"); }

  std::deque<float> fractions;
  std::deque<int> ints;
  std::vector<std::string> heard;

 private:
  engine::EventToken dayToken_ = 0, eventToken_ = 0;
};

TEST_F(ChapterManagerTest, AChapterRunsItsFixedAndWeightedRandomDaysThenWinsPastTheLastDay) {
  h.ExpectLog(engine::LogLevel::Warning, "FinishLevelController on 'Managers': no sound manager for the end");
  h.ExpectLog(engine::LogLevel::Warning, "FinishLevelController on 'Managers': no haptics manager for the end");
  h.ExpectLog(engine::LogLevel::Warning,
              "ChapterManager on 'Managers': FinishDay is ignored outside campaign gameplay");
  Start(0);
  Listen();
  EnterGameplay();
  EXPECT_EQ(chapters().dayNumber(), -1);
  chapters().FinishDay();  // day 0: the fixed neutral event 1
  // Day 1: r = 0 takes the first candidate (the choices), then the uniform draw picks c2.
  fractions = {0.0f};
  ints = {1};
  chapters().FinishDay();
  // Day 2: choices (c1 left, weight 2), passives (1), fights (1); r = 0.7 gives 2.8: the passives.
  // Their uniform draw is replaced by the weighted one: 3 / 1 / 3 weights, r = 0.5 gives p2.
  fractions = {0.7f, 0.5f};
  ints = {0};
  chapters().FinishDay();
  // Day 3: the fixed boss fight; its elite roll (chance 0) draws 0.3: normal.
  fractions = {0.3f};
  chapters().FinishDay();
  EXPECT_EQ(heard, (std::vector<std::string>{"day -1", "day 0", "event Rain", "day 1", "event c2", "day 2", "event p2",
                                             "day 3", "event boss"}));
  ASSERT_NE(fight(), nullptr);
  EXPECT_FALSE(fight()->eliteCombat);
  EXPECT_EQ(fight()->statMultipliers, &testEnemies().normalStatScaling);
  EXPECT_FALSE(DataManager::GetBool(SaveKeys::runLastCombatElite, true));
  EXPECT_FALSE(DataManager::GetBool(SaveKeys::runLastEventResolved, true));

  chapters().FinishDay();  // past the last day: the level is won
  EXPECT_EQ(state(), GameState::GameOver);
  EXPECT_EQ(DataManager::GetInt(SaveKeys::currentLevel, -1), 1);
  EXPECT_EQ(chapters().dayNumber(), -1) << "GameOver ends the run's day";
  EXPECT_EQ(chapters().dayEvent(), nullptr);
  EXPECT_EQ(chapters().chapterDay(), nullptr);

  heard.clear();
  chapters().FinishDay();  // a second tap after the win
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(DataManager::GetInt(SaveKeys::currentLevel, -1), 1);
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "FinishDay is ignored"), 1);
}

TEST_F(ChapterManagerTest, FightsArePickedByTierAvoidingSeenAndLastFightsWithAnEliteRoll) {
  Start(1);  // ten random days of TestFights: tiersMinDay [0, 4, 9]; e1 t1, e2 t2, e3 t2, e4 t3
  EnterGameplay();
  // Day 6 is tier 2: e2 or e3, whatever the shuffle. The elite roll draws 0.5 (chance 0.5): elite.
  fractions = {0.0f, 0.5f};
  ints = {0};
  chapters().JumpToDay(5);
  ASSERT_NE(fight(), nullptr);
  const std::string first = NameOf(fight());
  EXPECT_TRUE(first == "e2" || first == "e3") << first;
  EXPECT_TRUE(fight()->eliteCombat);
  EXPECT_EQ(fight()->statMultipliers, &testEnemies().eliteStatScaling);
  EXPECT_TRUE(DataManager::GetBool(SaveKeys::runLastCombatElite, false));

  // Day 7: the other tier-2 fight (the first is seen); a draw just above the chance: normal.
  fractions = {0.0f, 0.51f};
  ints = {0};
  chapters().FinishDay();
  EXPECT_EQ(NameOf(fight()), first == "e2" ? "e3" : "e2");
  EXPECT_FALSE(fight()->eliteCombat);
  EXPECT_EQ(fight()->statMultipliers, &testEnemies().normalStatScaling);

  // Day 8: no tier-2 fight is left in the filtered list (e1, e4): a uniform draw over it.
  fractions = {0.0f, 1.0f};
  ints = {0, 1};
  chapters().FinishDay();
  EXPECT_EQ(NameOf(fight()), "e4");
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(ChapterManagerTest, EqualTierThresholdsKeepTheFirst) {
  h.ExpectLog(engine::LogLevel::Error,
              "ChapterManager on 'Managers': combat list '' names no enemies list; its fights do not grow");
  Start(1);
  EnterGameplay();
  fractions = {0.0f, 1.0f};
  ints = {0};
  chapters().JumpToDay(2);  // day 3
  Game::CombatEventsConfig list;
  list.tiersMinDay = {0, 0, 5};
  list.eliteCombatChance = 1;
  for (int tier : {2, 1, 3}) {
    list.events.push_back(std::make_unique<Game::CombatEvent>());
    list.events.back()->tier = tier;
  }
  fractions = {1.0f};
  DayEventConfig* picked = chapters().GetRandomCombatEvent(list);
  EXPECT_EQ(picked, list.events[1].get()) << "tier 1 on day 3";
  EXPECT_TRUE(list.events[1]->eliteCombat) << "a chance of 1 is always elite";
}

TEST_F(ChapterManagerTest, ResumingTheLastDayWinsOnlyAfterItsFightIsWonInThisSession) {
  h.ExpectLog(engine::LogLevel::Warning, "FinishLevelController on 'Managers': no sound manager for the end");
  h.ExpectLog(engine::LogLevel::Warning, "FinishLevelController on 'Managers': no haptics manager for the end");
  Start(0);
  DataManager::SetInt(SaveKeys::runDay, 3);
  DataManager::SetInt(SaveKeys::runLastEvent, 0);
  DataManager::SetBool(SaveKeys::runLastCombatElite, true);
  Listen();
  EnterGameplay();  // the mode manager announces Story inside the state change
  EXPECT_EQ(state(), GameState::Gameplay) << "a resumed last day is not won unplayed";
  EXPECT_EQ(heard, (std::vector<std::string>{"day 3", "event boss"}));
  ASSERT_NE(fight(), nullptr);
  EXPECT_TRUE(fight()->eliteCombat);
  EXPECT_EQ(fight()->statMultipliers, &testEnemies().eliteStatScaling);

  Game::GameModeManager::instance->ChangeGameMode(GameMode::Combat);
  Game::GameModeManager::instance->ChangeGameMode(GameMode::Story);  // back without a win
  EXPECT_EQ(state(), GameState::Gameplay);

  Game::EnemiesManager::CombatWon.Raise({});
  Game::GameModeManager::instance->ChangeGameMode(GameMode::Story);
  EXPECT_EQ(state(), GameState::GameOver);
  EXPECT_EQ(GameStateManager::instance->currentGameResult(), Game::GameResult::Success);
  EXPECT_EQ(DataManager::GetInt(SaveKeys::currentLevel, -1), 1);
}

TEST_F(ChapterManagerTest, AResumedRandomDayRestoresItsEventAndCountsItAsSeen) {
  Start(0);
  DataManager::SetInt(SaveKeys::runDay, 1);
  DataManager::SetInt(SaveKeys::RunEventListIDKey(1), 0);
  DataManager::SetInt(SaveKeys::RunEventIDKey(1), 1);
  DataManager::SetInt(SaveKeys::runLastEvent, 1);
  DataManager::SetBool(SaveKeys::runLastEventResolved, true);
  Listen();
  EnterGameplay();
  EXPECT_EQ(heard, (std::vector<std::string>{"day 1", "event c2"}));
  EXPECT_TRUE(chapters().dayEvent()->wasResolvedBefore);
  // Day 2 draws the choices again (r = 0): only c1 is left in them.
  fractions = {0.0f};
  ints = {0};
  chapters().FinishDay();
  EXPECT_EQ(NameOf(chapters().dayEvent()), "c1");
  EXPECT_FALSE(chapters().dayEvent()->wasResolvedBefore);

  heard.clear();
  GameStateManager::instance->ChangeState(GameState::MainMenu);
  EXPECT_EQ(chapters().dayNumber(), -1);
  EXPECT_TRUE(heard.empty()) << "the main menu ends the day silently";
}

TEST_F(ChapterManagerTest, WhenEveryCandidateIsSeenTheAuthoredListsAreDrawnFromAgain) {
  Start(1);  // ten random days of the four TestFights
  EnterGameplay();
  std::vector<std::string> picked;
  for (int day = 0; day < 5; ++day) {
    fractions = {0.0f, 1.0f};
    ints = {0, 0};  // the list's uniform draw, then the fallback draw when no fight has the tier
    chapters().FinishDay();
    picked.push_back(NameOf(chapters().dayEvent()));
  }
  // Days 0 to 3 use up the four fights; day 4 (tier 2) repeats one from the authored list.
  std::vector<std::string> firstFour(picked.begin(), picked.begin() + 4);
  std::sort(firstFour.begin(), firstFour.end());
  EXPECT_EQ(firstFour, (std::vector<std::string>{"e1", "e2", "e3", "e4"}));
  EXPECT_TRUE(picked[4] == "e2" || picked[4] == "e3") << picked[4];
  EXPECT_NE(picked[4], picked[3]) << "not the last fight again";
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(ChapterManagerTest, EmptyEventListsAreLoggedAndLeaveTheDayWithoutAnEvent) {
  h.ExpectLog(engine::LogLevel::Error,
              "ChapterManager on 'Managers': day 0: event 0 is not in list 'TestEmptyChoices' of 0 events");
  h.ExpectLog(engine::LogLevel::Error,
              "ChapterManager on 'Managers': day 1: the drawn list has no events to pick from; the day has no event");
  Start(2);
  Listen();
  EnterGameplay();
  chapters().FinishDay();
  EXPECT_EQ(chapters().dayNumber(), 0);
  EXPECT_EQ(chapters().dayEvent(), nullptr);
  EXPECT_EQ(h.errors("event 0 is not in list 'TestEmptyChoices' of 0 events"), 1) << h.LogText();
  fractions = {0.0f};
  chapters().FinishDay();
  EXPECT_EQ(chapters().dayEvent(), nullptr);
  EXPECT_EQ(h.errors("has no events to pick from"), 1) << h.LogText();
  EXPECT_EQ(heard, (std::vector<std::string>{"day -1", "day 0", "day 1"}));
}

TEST_F(ChapterManagerTest, JumpToDayClampsToTheChaptersDays) {
  h.ExpectLog(engine::LogLevel::Warning, "FinishLevelController on 'Managers': no sound manager for the end");
  h.ExpectLog(engine::LogLevel::Warning, "FinishLevelController on 'Managers': no haptics manager for the end");
  Start(0);
  EnterGameplay();
  chapters().JumpToDay(-7);
  EXPECT_EQ(chapters().dayNumber(), 0);
  chapters().JumpToDay(99);  // the last day, then past it: the level is won
  EXPECT_EQ(state(), GameState::GameOver);
}

TEST_F(ChapterManagerTest, FinishDayDoesNothingOutsideGameplayOrInTheArena) {
  h.ExpectLog(engine::LogLevel::Warning,
              "ChapterManager on 'Managers': FinishDay is ignored outside campaign gameplay");
  Start(0);
  Listen();
  chapters().FinishDay();  // MainMenu
  EnterGameplay();
  Game::ArenaModeManager::instance->SetIsArenaMode(true);
  chapters().FinishDay();
  EXPECT_EQ(heard, (std::vector<std::string>{"day -1"}));
  EXPECT_EQ(chapters().dayNumber(), -1);
}

}  // namespace
