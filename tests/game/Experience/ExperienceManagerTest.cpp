/*
 * Checks how the experience manager counts a run's total, raises levels, announces both and saves
 * them. The fixture records the two static events in one list, so a test can compare the order of
 * announcements as well as their values. Saved values are written through DataManager before the
 * manager is built, because it reads them while being built, and are read back from the same keys
 * afterwards. The configurations used are a table with three thresholds and an empty one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/haptics/Haptics.h"
#include "game/Experience/Managers/ExperienceManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"
#include "tests/game/Experience/ExperienceTest.h"
#include "tests/game/GameTest.h"

namespace {

using Game::DataManager;
using Game::ExperienceManager;
using Game::SaveKeys;

class ExperienceManagerTest : public GameTest::Fixture {
 protected:
  ExperienceManager& manager() { return *ExperienceManager::instance; }
  // "E<total>" for ExperienceChanged, "L<level>" for ExperienceLevelChanged, in raise order.
  std::vector<std::string> heard;
  // The list is declared before both listeners, so it is constructed before them and outlives them
  // when the fixture is destroyed.
  engine::testing::Listen<int> onExp{ExperienceManager::ExperienceChanged,
                                     [this](int v) { heard.push_back("E" + std::to_string(v)); }};
  engine::testing::Listen<int> onLevel{ExperienceManager::ExperienceLevelChanged,
                                       [this](int v) { heard.push_back("L" + std::to_string(v)); }};
};

TEST_F(ExperienceManagerTest, EachCallRaisesAtMostOneLevelAndSavesAfterItsNotifications) {
  Build(ExperienceTest::kFeedback);
  Build(ExperienceTest::Manager("TestExperience"));  // thresholds 10, 25, 45
  h.Step();
  struct Case {
    int amount;
    int experience, level;
    std::vector<std::string> heard;
  };
  // The rows share one manager, so their order matters: each total builds on the one before, as in
  // 9 + 1 = 10, 10 + 40 = 50, 50 - 60 = -10 and -10 + 100 = 90.
  const std::vector<Case> cases{
      {9, 9, 0, {"E9"}},          {1, 10, 1, {"E10", "L1"}},  // exactly the threshold
      {40, 50, 2, {"E50", "L2"}},                             // passes 25 and 45, but rises once
      {0, 50, 3, {"E50", "L3"}},                              // a call of 0 raises the level the total still reaches
      {-60, -10, 3, {"E-10"}},                                // a negative total; the level never falls
      {100, 90, 3, {"E90"}},  // nothing above the highest level, but still announced and saved
  };
  size_t levelUps = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("AddExperience(" + std::to_string(c.amount) + ")");
    heard.clear();
    manager().AddExperience(c.amount);
    EXPECT_EQ(manager().experience(), c.experience);
    EXPECT_EQ(manager().level(), c.level);
    EXPECT_EQ(heard, c.heard);
    // The default -999 occurs in no row, so a key that was never written fails the check instead
    // of passing for a real value; -1 or 0 would be easier to confuse with the totals here.
    EXPECT_EQ(DataManager::GetInt(SaveKeys::runExp, -999), c.experience);
    EXPECT_EQ(DataManager::GetInt(SaveKeys::runExpLevel, -999), c.level);
    // Two announcements mean that a level was reached, and just those calls may add a sound and a
    // haptic; the zero and negative rows test this too.
    if (c.heard.size() == 2) ++levelUps;
    EXPECT_EQ(ExperienceTest::UpgradeSounds(), levelUps);
    EXPECT_EQ(engine::Haptics::Get().played().size(), levelUps);
  }
  for (engine::HapticPreset p : engine::Haptics::Get().played()) EXPECT_EQ(p, engine::HapticPreset::Success);
}

TEST_F(ExperienceManagerTest, ASaveMadeInsideTheNotificationIsNotOverwrittenByAStaleOne) {
  Build(ExperienceTest::kFeedback);
  Build(ExperienceTest::Manager("TestExperience"));
  h.Step();
  // The fight's count-up adds more inside the level-up of an earlier step.
  bool nested = false;
  engine::testing::Listen<int> again(ExperienceManager::ExperienceLevelChanged, [&](int) {
    if (!nested) {
      // The flag must be set before the nested call, because that call raises the same level event
      // again and would otherwise re-enter here without end.
      nested = true;
      manager().AddExperience(20);
    }
  });
  manager().AddExperience(10);
  EXPECT_EQ(manager().experience(), 30);
  EXPECT_EQ(manager().level(), 2);  // the nested call, at 30, reached 25
  // The outer call began with a total of 10 and level 1. Had it saved those values after the
  // nested call returned, they would have replaced 30 and 2.
  EXPECT_EQ(DataManager::GetInt(SaveKeys::runExp, 0), 30);
  EXPECT_EQ(DataManager::GetInt(SaveKeys::runExpLevel, 0), 2);
}

TEST_F(ExperienceManagerTest, ClearingTheRunAnnouncesZeroThenLevelZeroAndSavesBoth) {
  Build(ExperienceTest::kFeedback);
  DataManager::SetInt(SaveKeys::runExp, 33);
  DataManager::SetInt(SaveKeys::runExpLevel, 2);
  Build(ExperienceTest::Manager("TestExperience"));
  EXPECT_TRUE(heard.empty());  // loading announces nothing
  EXPECT_EQ(manager().experience(), 33);
  EXPECT_EQ(manager().level(), 2);
  manager().ClearRun();
  EXPECT_EQ(heard, (std::vector<std::string>{"E0", "L0"}));
  EXPECT_EQ(DataManager::GetInt(SaveKeys::runExp, -1), 0);
  EXPECT_EQ(DataManager::GetInt(SaveKeys::runExpLevel, -1), 0);
  EXPECT_EQ(ExperienceTest::UpgradeSounds(), 0u);
}

TEST_F(ExperienceManagerTest, AStoredLevelOutsideTheTableIsBroughtIntoIt) {
  // Three thresholds allow levels 0 to 3 and an empty table only level 0, so a stored level is
  // clamped to the nearest end: 4 becomes 3 and -2 becomes 0.
  h.ExpectLog(engine::LogLevel::Warning,
              "ExperienceManager: saved level 4 is outside 0..3 of 'TestExperience'; level 3 is used");
  h.ExpectLog(engine::LogLevel::Warning,
              "ExperienceManager: saved level -2 is outside 0..3 of 'TestExperience'; level 0 is used");
  h.ExpectLog(engine::LogLevel::Warning,
              "ExperienceManager: saved level 1 is outside 0..0 of 'EmptyExperience'; level 0 is used");
  struct Case {
    std::string config;
    int stored, loaded;
  };
  const std::vector<Case> cases{
      {"TestExperience", 0, 0},  {"TestExperience", 3, 3},  {"TestExperience", 4, 3},
      {"TestExperience", -2, 0}, {"EmptyExperience", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config + " level " + std::to_string(c.stored));
    DataManager::SetInt(SaveKeys::runExpLevel, c.stored);
    // Clearing the log limits the warning count below to the manager built in this round.
    h.ClearLog();
    engine::GameObject* o = Build(ExperienceTest::Manager(c.config));
    EXPECT_EQ(manager().level(), c.loaded);
    EXPECT_EQ(manager().GetStatus(), Game::Status::Ready);
    EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "outside"), c.stored == c.loaded ? 0 : 1) << h.LogText();
    // The old manager has to be gone before the next round, so that manager() returns the one that
    // loaded the next stored level.
    engine::Object::Destroy(o);
    h.Step();
  }
}

TEST_F(ExperienceManagerTest, AnEmptyTableNeverRaisesALevel) {
  Build(ExperienceTest::kFeedback);
  Build(ExperienceTest::Manager("EmptyExperience"));
  h.Step();
  // With no threshold to reach, even a large amount changes just the total, which is still
  // announced and saved.
  manager().AddExperience(1000);
  EXPECT_EQ(manager().level(), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"E1000"}));
  EXPECT_EQ(DataManager::GetInt(SaveKeys::runExp, 0), 1000);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
