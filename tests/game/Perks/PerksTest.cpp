/*
 * Runs the perk manager and the perk effect controller against the eight-record list TestPerks,
 * checking what is owned, what is saved and what is announced. A perk passed to AddPerk is
 * announced, applied by the controller if it has an effect on a stat, and then written to the save
 * as its position in the list. A later Build reads those positions back without announcing them.
 * The tests share the managers' static instances, the saved keys and the seed source, so cases
 * that build more than once destroy their objects and step before the next pass.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/data/AssetDatabase.h"
#include "game/Perks/Config/PerksConfig.h"
#include "game/Perks/Managers/PerkEffectController.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"
#include "tests/game/GameTest.h"
#include "tests/game/HeroTest.h"

namespace {

using Game::DataManager;
using Game::PerkConfig;
using Game::PerkEffectType;
using Game::PerkManager;
using Game::SaveKeys;

// TestPerks: 0 ATK 0.2, 1 ATK 0.25, 2 EXTRA_SHOT 1, 3 EXTRA_SHOT 0.5, 4 CRIT_CHANCE 0.1,
// 5 CRIT_CHANCE 0.15, 6 DODGE_CHANCE 0.3, 7 HP_PER_TURN 0.05.
constexpr const char* kPerks = R"({"name": "Perks", "components": [
  {"type": "PerkManager", "fields": {"_perksConfig": "TestPerks"}}, {"type": "PerkEffectController"}]})";

class PerksTest : public GameTest::Fixture {
 protected:
  // Tests here install seed functions in the static SeedSource, which outlives the fixture.
  // Without the reset a fixed seed would carry over into whatever test runs next.
  ~PerksTest() override { engine::SeedSource::Reset(); }
  PerkManager& perks() { return *PerkManager::instance; }
  // Hands out the list's own record by reference. AddPerk recognises a perk by identity, so a copy
  // of the result would be refused. The index is not range checked and has to be 0 to 7.
  const PerkConfig& Perk(int i) {
    return engine::Assets::Get<Game::PerksConfig>("TestPerks")->allPerks[static_cast<size_t>(i)];
  }
  // Collects ids in the order taken. The tests compare them with saved positions, which works
  // because the records they use have an id equal to their index in TestPerks.
  std::vector<int> Owned() {
    std::vector<int> out;
    for (const PerkConfig* p : perks().perksOwned) out.push_back(p->id);
    return out;
  }
  std::string Saved() { return DataManager::GetString(SaveKeys::perksOwned, "<none>"); }
};

TEST_F(PerksTest, TheBonusSumAddsTheOwnedValuesOfOneTypeInSinglePrecision) {
  Build(kPerks);
  Build(HeroTest::kStats);
  // With nothing owned the sum is exactly zero, also for DEF_FOR_LOST_HP, a type that no record in
  // TestPerks has.
  for (PerkEffectType t : {PerkEffectType::ATK, PerkEffectType::CRIT_CHANCE, PerkEffectType::DEF_FOR_LOST_HP}) {
    EXPECT_EQ(perks().GetOwnedPerksBonusSum(t), 0.0f);
  }
  // The HP_PER_TURN perk sits between the two CRIT_CHANCE ones, so the sum has to look past a perk
  // of another type and leave its value out.
  perks().AddPerk(Perk(4));
  perks().AddPerk(Perk(7));
  perks().AddPerk(Perk(5));
  // Compared exactly, not within a tolerance: the expected value is also added in float, so both
  // sides round the same way.
  EXPECT_EQ(perks().GetOwnedPerksBonusSum(PerkEffectType::CRIT_CHANCE), 0.1f + 0.15f);
  EXPECT_EQ(perks().GetOwnedPerksBonusSum(PerkEffectType::HP_PER_TURN), 0.05f);
  EXPECT_EQ(perks().GetOwnedPerksBonusSum(PerkEffectType::EXTRA_SHOT), 0.0f);
}

TEST_F(PerksTest, TheOwnedPositionsAreSavedInOrderAfterEveryChange) {
  Build(kPerks);
  Build(HeroTest::kStats);
  std::vector<std::string> savedAtAdded;
  engine::testing::Listen<const PerkConfig&> l(PerkManager::PerkAdded,
                                               [&](const PerkConfig&) { savedAtAdded.push_back(Saved()); });
  std::vector<std::string> saves;
  // The positions are deliberately not ascending. "3;0;7" therefore shows that the save keeps the
  // order of taking and is not sorted.
  for (int i : {3, 0, 7}) {
    perks().AddPerk(Perk(i));
    saves.push_back(Saved());
  }
  EXPECT_EQ(saves, (std::vector<std::string>{"3", "3;0", "3;0;7"}));
  EXPECT_EQ(savedAtAdded, (std::vector<std::string>{"<none>", "3", "3;0"}));  // announced before the save
  perks().ClearRun();
  EXPECT_TRUE(perks().perksOwned.empty());
  EXPECT_EQ(Saved(), "");
}

TEST_F(PerksTest, ARecordNotInTheListIsNotTaken) {
  h.ExpectLog(engine::LogLevel::Error, "PerkManager.AddPerk: perk 'perk_c' is not in 'TestPerks'; it is not taken");
  Build(kPerks);
  // The copy equals record 2 in every value but lives at another address, and that alone makes it
  // a stranger to the list.
  PerkConfig stranger = Perk(2);
  perks().AddPerk(stranger);
  EXPECT_TRUE(perks().perksOwned.empty());
  EXPECT_EQ(Saved(), "<none>");
  EXPECT_EQ(h.errors("is not in 'TestPerks'"), 1);
}

TEST_F(PerksTest, LoadingTakesTheSavedPerksBackAndSkipsDamagedEntries) {
  h.ExpectLog(engine::LogLevel::Warning, "PerkManager: saved perk entry 'x' in \"2;x;1\" is not a number; skipped");
  h.ExpectLog(engine::LogLevel::Warning, "PerkManager: saved perk entry '' in \"1;;2\" is not a number; skipped");
  h.ExpectLog(engine::LogLevel::Warning,
              "PerkManager: saved perk 9 in \"9\" is outside 'TestPerks' of 8 perks; skipped");
  h.ExpectLog(engine::LogLevel::Warning,
              "PerkManager: saved perk -1 in \"-1;4\" is outside 'TestPerks' of 8 perks; skipped");
  h.ExpectLog(engine::LogLevel::Warning, "PerkManager: saved perk entry '' in \"3;\" is not a number; skipped");
  h.ExpectLog(engine::LogLevel::Warning,
              "PerkManager: saved perk entry '99999999999' in \"99999999999\" is not a number; skipped");
  h.ExpectLog(engine::LogLevel::Warning, "PerkManager: saved perk entry '1.5' in \"1.5\" is not a number; skipped");
  h.ExpectLog(engine::LogLevel::Warning,
              "PerkManager: saved perks \"3;0;3;3;0\" list 3, 3, 0 more than once; the repeats are skipped");
  h.ExpectLog(engine::LogLevel::Warning, "PerkManager: saved perk entry 'x' in \"2;x;2\" is not a number; skipped");
  h.ExpectLog(engine::LogLevel::Warning,
              "PerkManager: saved perks \"2;x;2\" list 2 more than once; the repeats are skipped");
  // The warning count covers every warning logged while the manager is created, whatever its text.
  struct Case {
    std::string saved;
    std::vector<int> owned;
    int warnings;
  };
  // Entries are split at ';' and blanks around a number are ignored. A fully blank text means no
  // perks and no warning, but an empty entry beside a separator is damaged, so "3;" loads 3 and
  // warns once. In "2;x;2" the 'x' gives one warning and the repeated 2 another, hence two.
  const std::vector<Case> cases{
      {"", {}, 0},
      {"  \t ", {}, 0},
      {"3;0;7", {3, 0, 7}, 0},
      {" 2 ; 1 ", {2, 1}, 0},
      {"2;x;1", {2, 1}, 1},
      {"1;;2", {1, 2}, 1},
      {"9", {}, 1},
      {"-1;4", {4}, 1},
      {"3;", {3}, 1},
      {"99999999999", {}, 1},
      {"1.5", {}, 1},
      // A perk listed again is skipped: one warning for all the repeats.
      {"3;0;3;3;0", {3, 0}, 1},
      {"2;x;2", {2}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.saved + "\"");
    // The key has to be set before Build, because the manager reads it while it is being created.
    // No stats manager exists in this test, so loading has to work without one.
    DataManager::SetString(SaveKeys::perksOwned, c.saved);
    h.ClearLog();
    engine::GameObject* o = Build(kPerks);
    EXPECT_EQ(Owned(), c.owned);
    EXPECT_EQ(h.CountLog(engine::LogLevel::Warning), c.warnings) << h.LogText();
    // Damaged entries cost only themselves: the manager still reports Ready.
    EXPECT_EQ(perks().GetStatus(), Game::Status::Ready);
    engine::Object::Destroy(o);
    h.Step();
  }
}

TEST_F(PerksTest, AnOfferHoldsThreeDifferentPerksNoneOwnedAndEmptySlotsOnlyAtTheEnd) {
  Build(kPerks);
  Build(HeroTest::kStats);
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    // The seed function returns a constant, so each draw is repeatable and a failure can be
    // replayed from the seed in the message.
    engine::SeedSource::Set([seed] { return seed; });
    auto offer = perks().GetRandomPerks();
    // A set drops repeats, so three entries with no null among them prove that all three slots
    // hold different perks.
    std::set<const PerkConfig*> distinct(offer.begin(), offer.end());
    ASSERT_EQ(distinct.size(), 3u) << "seed " << seed;
    ASSERT_EQ(distinct.count(nullptr), 0u);
  }

  // Different seeds give different offers; the same seed the same one.
  engine::SeedSource::Set([] { return 7; });
  auto a = perks().GetRandomPerks();
  // A second call under the same seed repeats the offer, so a draw starts again from the seed and
  // does not continue where the last one stopped.
  EXPECT_EQ(perks().GetRandomPerks(), a);
  // The arrays are compared slot by slot, so the same three perks in another order count as a
  // different offer.
  std::set<std::array<const PerkConfig*, 3>> offers;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    engine::SeedSource::Set([seed] { return seed; });
    offers.insert(perks().GetRandomPerks());
  }
  EXPECT_GT(offers.size(), 10u);

  // Taking six of the eight leaves only 3 and 6, one fewer than an offer has slots.
  for (int i : {0, 1, 2, 4, 5, 7}) perks().AddPerk(Perk(i));
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    engine::SeedSource::Set([seed] { return seed; });
    auto offer = perks().GetRandomPerks();
    // The two remaining perks may come in either order, so they are compared as a set. If one of
    // them filled both slots, the set would have one element and fail.
    std::set<const PerkConfig*> firstTwo{offer[0], offer[1]};
    ASSERT_EQ(firstTwo, (std::set<const PerkConfig*>{&Perk(3), &Perk(6)})) << "seed " << seed;
    ASSERT_EQ(offer[2], nullptr);
  }
  perks().AddPerk(Perk(3));
  perks().AddPerk(Perk(6));
  // Once everything is owned the draw still returns, with all three slots null.
  EXPECT_EQ(perks().GetRandomPerks(), (std::array<const PerkConfig*, 3>{}));
}

TEST_F(PerksTest, AnAttackPerkAddsItsShareOfThePermanentDamageOnceWhenTaken) {
  struct Case {
    int perk;
    int permanentDamageBonus;  // over the Knight's base damage of 10
    int added;
  };
  // 0.2 x 12 = 2.4 -> 2; 0.25 x 10 = 2.5 -> 2 (ties to even); 0.25 x 14 = 3.5 -> 4.
  for (Case c : {Case{0, 2, 2}, Case{1, 0, 2}, Case{1, 4, 4}}) {
    SCOPED_TRACE(c.perk);
    // Wipes the perk and the run bonus saved by the previous case, which this case's managers
    // would otherwise load.
    DataManager::DeleteAll();
    // Written before the stats manager is built, so that the permanent bonus is part of the damage
    // the perk takes its share of: 10 + 2 = 12 in the first case.
    DataManager::SetInt(SaveKeys::statsDamagePermanent, c.permanentDamageBonus);
    engine::GameObject* stats = Build(HeroTest::kStats);
    engine::GameObject* o = Build(kPerks);
    std::vector<int> applied;
    engine::testing::Listen<const PerkConfig&> l(Game::PerkEffectController::PerkApplied,
                                                 [&](const PerkConfig& p) { applied.push_back(p.id); });
    perks().AddPerk(Perk(c.perk));
    EXPECT_EQ(Game::PlayerStatsManager::instance->damageRunBonus(), c.added);
    // The default of -1 can't match an expected bonus, so a key that was never written fails the
    // check.
    EXPECT_EQ(DataManager::GetInt(SaveKeys::statsDamageRun, -1), c.added);
    EXPECT_EQ(applied, (std::vector<int>{c.perk}));

    // A restart loads the perk and announces nothing: the bonus is not added again.
    engine::Object::Destroy(o);
    engine::Object::Destroy(stats);
    h.Step();
    // Both managers start again from the saved keys alone. In the first case the run bonus has to
    // come back as 2; applying the loaded perk again would raise it.
    Build(HeroTest::kStats);
    o = Build(kPerks);
    EXPECT_EQ(Owned(), (std::vector<int>{c.perk}));
    EXPECT_EQ(Game::PlayerStatsManager::instance->damageRunBonus(), c.added);
    engine::Object::Destroy(o);
    // The rebuilt stats object was not kept in a variable, and the earlier pointer refers to the
    // destroyed one, so it is reached through the instance.
    engine::Object::Destroy(Game::PlayerStatsManager::instance->gameObject());
    h.Step();
  }
}

TEST_F(PerksTest, AnyOtherPerkIsAnnouncedAndAppliedWithoutChangingAStat) {
  Build(HeroTest::kStats);
  Build(kPerks);
  // All three listeners write to one list, so it records the order between the events as well as
  // the events themselves.
  std::vector<std::string> heard;
  engine::testing::Listen<const PerkConfig&> a(PerkManager::PerkAdded,
                                               [&](const PerkConfig& p) { heard.push_back("added " + p.name); });
  engine::testing::Listen<const PerkConfig&> b(Game::PerkEffectController::PerkApplied,
                                               [&](const PerkConfig& p) { heard.push_back("applied " + p.name); });
  engine::testing::Listen<int> d(Game::PlayerStatsManager::DamageUpdated, [&](int) { heard.push_back("damage"); });
  // Perk 6 is DODGE_CHANCE. A change to the damage stat would put "damage" into the list and break
  // the exact comparison below.
  perks().AddPerk(Perk(6));
  // The controller joined PerkAdded before this test's listener: its PerkApplied comes first.
  EXPECT_EQ(heard, (std::vector<std::string>{"applied perk_g", "added perk_g"}));
}

}  // namespace
