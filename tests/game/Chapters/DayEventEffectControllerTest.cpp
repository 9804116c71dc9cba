/*
 * Checks how day effects change the run: a list of type and value pairs goes through
 * ExecuteEffects, and a passive event reaches the same controller when it is raised as the day's
 * event. The fixture sets up a hero with known bonuses and health, counts the resolved
 * announcements, and reads the outcome back as one RunState to compare. The announcement comes
 * first and the saved resolved key after it, an order the table test pins down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Chapters/Config/DayEventConfig.h"
#include "game/Chapters/Managers/DayEventEffectController.h"
#include "game/Experience/Managers/ExperienceManager.h"
#include "tests/game/GameTest.h"
#include "tests/game/RunWorld.h"

namespace {

using Game::DataManager;
using Game::DayEventEffectController;
using Game::RewardType;
using Game::SaveKeys;
using Effects = std::vector<DayEventEffectController::Effect>;

// What a day can change, read at one moment.
struct RunState {
  // The order matters, as expected states are written as positional lists. Experience and coins
  // come last with defaults, so a case that leaves them alone can stop after four numbers.
  int health, maxHealthBonus, damageBonus, defenceBonus, experience = 0, runCoins = 0;
  bool operator==(const RunState&) const = default;
};
// gtest prints a failed comparison through this operator; without it a mismatch would show as raw
// bytes.
std::ostream& operator<<(std::ostream& o, const RunState& r) {
  return o << "{health " << r.health << ", max health +" << r.maxHealthBonus << ", damage +" << r.damageBonus
           << ", defence +" << r.defenceBonus << ", experience " << r.experience << ", run coins " << r.runCoins << "}";
}

// In a run, the Knight (100 / 10 / 2) with permanent bonuses +20 / +5 / +1 and a run max-health
// bonus of +10: max health 130 from a permanent 120, permanent damage 15, permanent defence 3;
// the hero at 50 health.
class DayEffectsTest : public RunWorld::Fixture {
 protected:
  void SetUp() override {
    Boot();
    EnterGameplay();
    stats().UpgradeMaxHealth(true, 20);
    stats().UpgradeDamage(true, 5);
    stats().UpgradeDefence(true, 1);
    stats().UpgradeMaxHealth(false, 10);
    // Set after the bonuses, because raising the maximum also scales the current health and would
    // move it off 50.
    health().SetCurrentHealth(50);
    resolvedToken_ = DayEventEffectController::DayEffectsResolved.Join([this] {
      ++resolved;
      resolvedKeyWhenHeard = DataManager::GetBool(SaveKeys::runLastEventResolved, false);
    });
  }
  // The event is static and outlives the fixture, while the listener captures this, so it must
  // leave before the object goes.
  ~DayEffectsTest() override { DayEventEffectController::DayEffectsResolved.Leave(resolvedToken_); }

  RunState Now() {
    return {health().currentHealth(),
            stats().maxHealthRunBonus(),
            stats().damageRunBonus(),
            stats().defenceRunBonus(),
            Game::ExperienceManager::instance->experience(),
            coins().GetDefaultRunAmount()};
  }
  DayEventEffectController& effects() { return *DayEventEffectController::instance; }

  int resolved = 0;
  // Starts true, so a check for false cannot pass unless the listener has read the key.
  bool resolvedKeyWhenHeard = true;

 private:
  engine::EventToken resolvedToken_ = 0;
};

TEST_F(DayEffectsTest, EachEffectKindChangesItsPartOfTheRunByItsRoundedValue) {
  struct Case {
    const char* name;
    Effects effects;
    RunState after;
  };
  // Percentages use the permanent value for max health, damage and defence, but the full maximum
  // for a heal. Raising the maximum scales health with it: 10% of 120 is 12, the maximum goes from
  // 130 to 142, and 50 * 142 / 130 = 54.6 is cut to 54. Where a heal follows a raise, 60 more
  // gives a maximum of 190 and health 73, then 10% of 190 adds 19, making 92.
  const std::vector<Case> cases = {
      {"nothing", {{RewardType::NONE, 5.0f}}, {50, 10, 0, 0}},
      {"experience", {{RewardType::EXP, 12.0f}}, {50, 10, 0, 0, 12}},
      {"experience -0.5 rounds to 0", {{RewardType::EXP, -0.5f}}, {50, 10, 0, 0, 0}},
      {"experience 2.5 rounds to 2", {{RewardType::EXP, 2.5f}}, {50, 10, 0, 0, 2}},
      {"run coins 2.5 round to 2", {{RewardType::GOLD, 2.5f}}, {50, 10, 0, 0, 0, 2}},
      {"run coins 3.5 round to 4, a cost of 10 then leaves 0",
       {{RewardType::GOLD, 3.5f}, {RewardType::GOLD, -10}},
       {50, 10, 0, 0, 0, 0}},
      {"a quarter of 130 health, 32.5, rounds to 32", {{RewardType::HP, 0.25f}}, {82, 10, 0, 0}},
      {"a heal stops at the maximum", {{RewardType::HP, 2.0f}}, {130, 10, 0, 0}},
      {"a penalty leaves 1 health", {{RewardType::HP, -1.0f}}, {1, 10, 0, 0}},
      {"max health +10% of 120", {{RewardType::MAXHP, 0.1f}}, {54, 22, 0, 0}},
      {"damage -10% of 15, -1.5, rounds to -2", {{RewardType::ATK, -0.1f}}, {50, 10, -2, 0}},
      {"defence +50% of 3, 1.5, rounds to 2", {{RewardType::DEF, 0.5f}}, {50, 10, 0, 2}},
      {"a maximum raised first counts for the heal",
       {{RewardType::MAXHP, 0.5f}, {RewardType::HP, 0.1f}},
       {92, 70, 0, 0}},
      {"the other effect of an option with an empty slot still applies",
       {{RewardType::NONE, 0}, {RewardType::DEF, 1}},
       {50, 10, 0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what belongs to the run; the permanent bonuses from SetUp stay, so the +10 below
    // brings the maximum back to 130. The key goes back to false so that a true afterwards comes
    // from this case.
    stats().ClearRun();
    Game::ExperienceManager::instance->ClearRun();
    coins().ClearRunCurrency();
    stats().UpgradeMaxHealth(false, 10);
    health().SetCurrentHealth(50);
    DataManager::SetBool(SaveKeys::runLastEventResolved, false);
    resolved = 0;
    effects().ExecuteEffects(c.effects);
    EXPECT_EQ(Now(), c.after);
    EXPECT_EQ(resolved, 1);
    EXPECT_TRUE(DataManager::GetBool(SaveKeys::runLastEventResolved, false));
    EXPECT_FALSE(resolvedKeyWhenHeard) << "the day is recorded resolved after its announcement";
    EXPECT_EQ(DataManager::GetInt(SaveKeys::runHealth, 0), c.after.health) << "the run save keeps the health";
  }
  EXPECT_EQ(h().errors(), 0) << h().LogText();
}

TEST_F(DayEffectsTest, APassiveEventAppliesItsNonZeroFieldsInOrderTheMomentItBecomesTheDaysEvent) {
  NextDay();  // a day for the events below to be announced on
  Game::PassiveEvent blessing;
  blessing.expGain = 7;
  blessing.goldGain = 9;
  blessing.healthBonus = 0.1f;      // +13 of 130
  blessing.maxHealthBonus = 0.25f;  // +30 after the heal: 63 of 130 becomes 63 * 160 / 130 = 77
  blessing.damageBonus = 0.2f;      // +3
  blessing.defenceBonus = -1.0f;    // -3
  Game::ChapterManager::DayEventChanged.Raise(&blessing);
  EXPECT_EQ(Now(), (RunState{77, 40, 3, -3, 7, 9}));
  EXPECT_EQ(resolved, 1);
  EXPECT_TRUE(DataManager::GetBool(SaveKeys::runLastEventResolved, false));

  Game::PassiveEvent nothing;
  // Cleared again so the true below can only come from the empty event.
  DataManager::SetBool(SaveKeys::runLastEventResolved, false);
  Game::ChapterManager::DayEventChanged.Raise(&nothing);
  EXPECT_EQ(resolved, 2) << "a passive event with every field 0 still resolves the day";
  EXPECT_TRUE(DataManager::GetBool(SaveKeys::runLastEventResolved, false));

  nothing.wasResolvedBefore = true;
  blessing.wasResolvedBefore = true;
  Game::ChapterManager::DayEventChanged.Raise(&blessing);
  Game::ChoiceEvent choice;
  Game::ChapterManager::DayEventChanged.Raise(&choice);
  EXPECT_EQ(resolved, 2) << "a resumed resolved passive and a choice apply nothing of themselves";
  EXPECT_EQ(Now(), (RunState{77, 40, 3, -3, 7, 9}));
}

TEST_F(DayEffectsTest, AnEffectThatTakesTheLastHealthLosesTheLevelAndLeavesNoRunBehind) {
  ExpectLog(engine::LogLevel::Warning, "MenuManager.GetPanel<Game::MainPanel>: no such panel under the UI root 'UI'");
  // Max health -100% of 120 on a run bonus of 10 leaves a maximum of 10; a run bonus of 0 leaves 0.
  stats().ClearRun();
  // 120 less 120 leaves a maximum of 0, which takes health to 0; a plain HP penalty would have
  // stopped at 1.
  effects().ExecuteEffects({{RewardType::MAXHP, -1.0f}});
  EXPECT_EQ(health().currentHealth(), 0);
  EXPECT_EQ(state(), Game::GameState::GameOver);
  EXPECT_EQ(Game::GameStateManager::instance->currentGameResult(), Game::GameResult::Failure);
  EXPECT_FALSE(DataManager::HasKey(SaveKeys::runLastEventResolved)) << "the lost run is not marked resolved again";
  EXPECT_FALSE(DataManager::HasKey(SaveKeys::runDay));
  EXPECT_EQ(stats().maxHealthRunBonus(), 0);
}

}  // namespace
