/*
 * Checks how the hero's stat totals are built from a base, a permanent bonus and a run bonus, and
 * what loading, upgrading, clearing a run and changing hero announce and save. Saved bonuses are
 * written before HeroTest::kStats is built, because the manager reads them while loading. Recorder
 * collects the notifications from its creation on, and Saved() reads the stored values back. The
 * six-number vectors follow Keys(): max health, damage and defence, each with the run bonus before
 * the permanent one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/PlayableCharacters/Managers/PlayableCharactersManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"
#include "tests/game/GameTest.h"
#include "tests/game/HeroTest.h"

namespace {

using Game::DataManager;
using Game::PlayerStatsManager;
using Game::SaveKeys;
using Stats = PlayerStatsManager;

// The six keys in save order.
const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys{SaveKeys::statsMaxHealthRun, SaveKeys::statsMaxHealthPermanent,
                                             SaveKeys::statsDamageRun,    SaveKeys::statsDamagePermanent,
                                             SaveKeys::statsDefenceRun,   SaveKeys::statsDefencePermanent};
  return keys;
}
// A key that was not written reads as -99, which keeps it apart from a saved bonus of 0.
std::vector<int> Saved() {
  std::vector<int> out;
  for (auto& key : Keys()) out.push_back(DataManager::GetInt(key, -99));
  return out;
}

// Records every stat notification as "<name> <value>".
class Recorder {
 public:
  // The listeners capture this, so a Recorder has to stay where it was constructed.
  Recorder()
      : a_(Stats::MaxHealthUpdated, [this](int v) { Add("MaxHealth", v); }),
        b_(Stats::DamageUpdated, [this](int v) { Add("Damage", v); }),
        c_(Stats::DefenceUpdated, [this](int v) { Add("Defence", v); }),
        d_(Stats::MaxHealthPermanentlyUpgraded, [this](int v) { Add("MaxHealthPermanent", v); }),
        e_(Stats::DamagePermanentlyUpgraded, [this](int v) { Add("DamagePermanent", v); }),
        f_(Stats::DefencePermanentlyUpgraded, [this](int v) { Add("DefencePermanent", v); }) {}
  std::vector<std::string> heard;
  // The saved damage run bonus at the moment of each notification.
  std::vector<int> savedAtNotification;

 private:
  void Add(const char* name, int v) {
    heard.push_back(std::string(name) + " " + std::to_string(v));
    savedAtNotification.push_back(DataManager::GetInt(SaveKeys::statsDamageRun, -99));
  }
  // Declared after the two vectors on purpose: members are built in order and destroyed in
  // reverse, so the vectors exist for as long as a listener can call Add.
  engine::testing::Listen<int> a_, b_, c_, d_, e_, f_;
};

class PlayerStatsManagerTest : public GameTest::Fixture {
 protected:
  // Usable only after a test has built HeroTest::kStats, which creates the instance.
  Stats& stats() { return *Stats::instance; }
};

// Max health is 100 + 20 + 3 = 123, and 120 without the run bonus. A negative bonus counts too:
// damage is 10 + 5 - 2 = 13, so here the permanent figure of 15 is higher than the full total.
TEST_F(PlayerStatsManagerTest, TotalsAreBasePlusPermanentPlusRunFromTheSavedBonuses) {
  const std::vector<int> bonuses{3, 20, -2, 5, 1, 4};
  for (size_t i = 0; i < Keys().size(); ++i) DataManager::SetInt(Keys()[i], bonuses[i]);
  Recorder r;
  Build(HeroTest::kStats);
  EXPECT_TRUE(r.heard.empty());  // loading announces nothing
  EXPECT_EQ(stats().GetStatus(), Game::Status::Ready);
  EXPECT_EQ(stats().maxHealthRunBonus(), 3);
  EXPECT_EQ(stats().defencePermanentBonus(), 4);
  // Knight: 100 / 10 / 2.
  EXPECT_EQ(stats().GetMaxHealth(), 123);
  EXPECT_EQ(stats().GetPermanentHealth(), 120);
  EXPECT_EQ(stats().GetDamage(), 13);
  EXPECT_EQ(stats().GetPermanentDamage(), 15);
  EXPECT_EQ(stats().GetDefence(), 7);
  EXPECT_EQ(stats().GetPermanentDefence(), 6);
}

// Saved values at the ends of the int range (a damaged or edited save) load clamped, so the
// fight's sums over them stay far from overflow.
TEST_F(PlayerStatsManagerTest, SavedBonusesBeyondTheSaneBoundsLoadClampedWithAWarningEach) {
  // The warnings are logged while the manager loads, so they are declared before Build.
  h.ExpectLog(engine::LogLevel::Warning,
              "PlayerStatsManager: the saved \"stats_MaxHealthRun\" of 2147483647 is beyond +-1000000; using 1000000");
  h.ExpectLog(
      engine::LogLevel::Warning,
      "PlayerStatsManager: the saved \"stats_MaxHealthPermanent\" of -2147483648 is beyond +-1000000; using -1000000");
  h.ExpectLog(engine::LogLevel::Warning,
              "PlayerStatsManager: the saved \"stats_DamageRun\" of 1000001 is beyond +-1000000; using 1000000");
  h.ExpectLog(
      engine::LogLevel::Warning,
      "PlayerStatsManager: the saved \"stats_DamagePermanent\" of -1000001 is beyond +-1000000; using -1000000");
  const int kMax = Stats::kMaxSavedBonus;
  // Two values at the ends of int, two just one step past the bound, and two exactly on it. The
  // last pair loads unchanged and without a warning, hence four warnings for six keys.
  const std::vector<int> saved{INT_MAX, INT_MIN, kMax + 1, -kMax - 1, kMax, -kMax};
  const std::vector<int> loaded{kMax, -kMax, kMax, -kMax, kMax, -kMax};
  for (size_t i = 0; i < Keys().size(); ++i) DataManager::SetInt(Keys()[i], saved[i]);
  Build(HeroTest::kStats);
  EXPECT_EQ(
      (std::vector<int>{stats().maxHealthRunBonus(), stats().maxHealthPermanentBonus(), stats().damageRunBonus(),
                        stats().damagePermanentBonus(), stats().defenceRunBonus(), stats().defencePermanentBonus()}),
      loaded);
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "is beyond +-1000000"), 4) << h.LogText();
  EXPECT_EQ(stats().GetMaxHealth(), 100 + kMax - kMax);
}

TEST_F(PlayerStatsManagerTest, EachUpgradeAnnouncesTheNewTotalThenSavesAllSix) {
  Build(HeroTest::kStats);
  Recorder r;
  // False adds to the run bonus and true to the permanent one. The total announced is 10 + 4 = 14.
  stats().UpgradeDamage(false, 4);
  EXPECT_EQ(r.heard, (std::vector<std::string>{"Damage 14"}));
  EXPECT_EQ(r.savedAtNotification, (std::vector<int>{-99}));  // not yet saved while announcing
  EXPECT_EQ(Saved(), (std::vector<int>{0, 0, 4, 0, 0, 0}));

  // Permanent, during a run: both notifications carry the full total, run bonus included.
  r.heard.clear();
  // 10 + 4 + 3 = 17 goes out on both events; the permanent one does not carry 13, the total
  // without the run bonus. Max health follows with 100 - 30 = 70.
  stats().UpgradeDamage(true, 3);
  stats().UpgradeMaxHealth(true, -30);
  stats().UpgradeDefence(false, 0);  // by 0: still announced and saved
  EXPECT_EQ(r.heard, (std::vector<std::string>{"Damage 17", "DamagePermanent 17", "MaxHealth 70",
                                               "MaxHealthPermanent 70", "Defence 2"}));
  EXPECT_EQ(Saved(), (std::vector<int>{0, -30, 4, 3, 0, 0}));

  // A penalty may take a total below zero; nothing is clamped.
  stats().UpgradeMaxHealth(false, -90);
  EXPECT_EQ(stats().GetMaxHealth(), -20);
}

TEST_F(PlayerStatsManagerTest, ClearRunZeroesTheRunBonusesAndAnnouncesAllThreeEvenWhenUnchanged) {
  Build(HeroTest::kStats);
  stats().UpgradeMaxHealth(false, 5);
  // The one permanent bonus here outlives both clears, so damage is announced as 10 + 2 = 12 and
  // its key keeps the 2.
  stats().UpgradeDamage(true, 2);
  stats().UpgradeDefence(false, 3);
  Recorder r;
  stats().ClearRun();
  EXPECT_EQ(r.heard, (std::vector<std::string>{"MaxHealth 100", "Damage 12", "Defence 2"}));
  EXPECT_EQ(Saved(), (std::vector<int>{0, 0, 0, 2, 0, 0}));
  r.heard.clear();
  // Nothing is left to clear, yet the same three notifications go out, so listeners may get a
  // total equal to the one they hold.
  stats().ClearRun();
  EXPECT_EQ(r.heard, (std::vector<std::string>{"MaxHealth 100", "Damage 12", "Defence 2"}));
}

TEST_F(PlayerStatsManagerTest, SelectingAnotherHeroKeepsTheBonusesAnnouncesItsTotalsAndSavesNothing) {
  DataManager::SetInt(SaveKeys::statsMaxHealthPermanent, 20);
  Build(HeroTest::kStats);
  EXPECT_EQ(stats().GetMaxHealth(), 120);
  // With the key deleted behind the manager's back, a save made by the hero change would bring it
  // back. Its absence below proves there was none, while the 20 lives on in memory and gives 80 +
  // 20 = 100.
  DataManager::DeleteKey(SaveKeys::statsMaxHealthPermanent);
  Recorder r;
  Game::PlayableCharactersManager::instance->SetCurrentCharacter(1);  // Archer: 80 / 12 / 1
  EXPECT_EQ(r.heard, (std::vector<std::string>{"MaxHealth 100", "Damage 12", "Defence 1"}));
  EXPECT_FALSE(DataManager::HasKey(SaveKeys::statsMaxHealthPermanent));
  EXPECT_EQ(stats().maxHealthPermanentBonus(), 20);
}

// Announcing comes before saving, so the nested upgrade runs and saves in the middle of the outer
// one. The outer save then has to write the current bonuses: values gathered before the
// announcement would put damage back to 0.
TEST_F(PlayerStatsManagerTest, AnUpgradeInsideAListenerSavesFirstAndTheOuterSaveLosesNothing) {
  Build(HeroTest::kStats);
  engine::testing::Listen<int> nested(Stats::MaxHealthUpdated, [&](int) {
    // The check limits the nested upgrade to the first notification, while the run damage is still
    // 0.
    if (stats().damageRunBonus() == 0) stats().UpgradeDamage(false, 6);
  });
  stats().UpgradeMaxHealth(false, 10);
  EXPECT_EQ(Saved(), (std::vector<int>{10, 0, 6, 0, 0, 0}));
}

// The totals need a selected hero's base values. With an empty roster, reading one throws instead
// of passing off the bonuses alone as a total.
TEST_F(PlayerStatsManagerTest, WithoutASelectedHeroTheGettersFailWithAMissingReference) {
  h.ExpectLog(engine::LogLevel::Error,
              "PlayableCharactersManager: the roster 'NoHeroes' has no heroes; no hero is selected");
  Build(R"({"name": "Stats", "components": [
    {"type": "PlayableCharactersManager", "fields": {"config": "NoHeroes"}}, {"type": "PlayerStatsManager"}]})");
  EXPECT_THROW(stats().GetDamage(), engine::MissingReference);
}

}  // namespace
