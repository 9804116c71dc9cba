/*
 * Drives the evolution tree panel through its buttons and handlers and checks that memory, the
 * preference store and the screen agree after each step. A test first builds the managers with a
 * number of coins, then the panel, which loads its saved state and refreshes once while being
 * created. A purchase then takes the price, raises a permanent stat bonus, saves the levels and
 * announces the rank. Tests that try several starts wipe the store before building and clear the
 * world after each case, since both would otherwise carry over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Image.h"
#include "game/EvolutionTree/Views/EvolutionTreePanel.h"
#include "game/Saves/Config/SaveKeys.h"
#include "tests/game/EvolutionTree/EvolutionWorld.h"

namespace {

using EvolutionWorld::Shown;
using Game::DataManager;
using Game::EvolutionTreePanel;
using Game::SaveKeys;

// The five saved values of the tree, in the order rank, max health, damage, defence, sum.
struct Saved {
  // A track level is the index of the last upgrade bought, so -1 means none and the button shows
  // the index plus one. The levels belong to the current rank and go back to -1 on a rank-up,
  // while `sum` counts purchases across the ranks.
  int step, maxHealth, damage, defence, sum;
  bool operator==(const Saved&) const = default;
};

// Lets a failed comparison and the case traces print the five values in readable form.
std::ostream& operator<<(std::ostream& os, const Saved& s) {
  return os << "{" << s.step << ", " << s.maxHealth << ", " << s.damage << ", " << s.defence << ", " << s.sum << "}";
}

// The defaults are those of a fresh tree, so a missing key reads the same as an untouched one. A
// test that must prove nothing was written asks HasKey instead.
Saved Stored() {
  return {DataManager::GetInt(SaveKeys::evolutionStep, 0), DataManager::GetInt(SaveKeys::evolutionMaxHealthLevel, -1),
          DataManager::GetInt(SaveKeys::evolutionDamageLevel, -1),
          DataManager::GetInt(SaveKeys::evolutionDefenceLevel, -1),
          DataManager::GetInt(SaveKeys::evolutionLevelSum, 0)};
}

class EvolutionTreePanelTest : public EvolutionWorld::Fixture {
 protected:
  // Listening starts before a test builds the panel, so the rank announced by the panel's first
  // refresh is recorded too.
  EvolutionTreePanelTest()
      : joined(EvolutionTreePanel::EvolutionStepChanged, [this](int step) { steps.push_back(step); }) {}

  // The same five values as Stored(), but from the panel's memory; comparing both with one
  // expected row catches a change that was not saved.
  Saved State() const {
    return {panel->evolutionStep(), panel->maxHealthLevel(), panel->damageLevel(), panel->defenceLevel(),
            panel->evolutionLevelSum()};
  }
  // A running total, so tests compare it with a count taken earlier rather than with a fixed
  // number.
  size_t Sounds() const { return engine::Audio::Get().recorder()->played().size(); }

  // Declared before `joined`, whose callback writes to it: members are built in this order and
  // destroyed in reverse, so the vector outlives the listener.
  std::vector<int> steps;
  GameTest::Listen<int> joined;
};

TEST_F(EvolutionTreePanelTest, AFreshInstallShowsTheFirstRankWithEveryTrackAtLevelZero) {
  BuildManagers(25);
  BuildPanel();
  EXPECT_EQ(State(), (Saved{0, -1, -1, -1, 0}));
  // After level, bonus and price come two flags: the first is true when the coins fall short, the
  // second when the button can be pressed. A full track has both false and shows MAX for its
  // price.
  EXPECT_EQ(ShownOn("MaxHealth"), (Shown{"Level 0", "+0", "10", false, true}));
  EXPECT_EQ(ShownOn("Damage"), (Shown{"Level 0", "+0", "15", false, true}));
  EXPECT_EQ(ShownOn("Defence"), (Shown{"Level 0", "+0", "MAX", false, false}));  // an empty track is full
  EXPECT_TRUE(NoticeOn());
  EXPECT_EQ(TextOf("RankLabel"), "Novice");
  EXPECT_EQ(TextOf("Bar/CurrentTitle"), "Novice");
  EXPECT_EQ(TextOf("Bar/NextTitle"), "Adept");
  EXPECT_EQ(TextOf("Bar/CurrentTitleLevel"), "0");
  // Rank 0 holds four upgrades, three of max health and one of damage, so the next title is
  // reached at level 4.
  EXPECT_EQ(TextOf("Bar/NextTitleLevel"), "4");
  EXPECT_EQ(TextOf("Bar/Marker/CurrentLevel"), "0");
  EXPECT_EQ(Fill(), 0.0f);
  EXPECT_EQ(Child("Bar/CurrentIcon")->GetComponent<engine::Image>()->sprite->name(), "TestRankIcon1");
  EXPECT_EQ(Child("Bar/NextIcon")->GetComponent<engine::Image>()->sprite->name(), "TestRankIcon2");
  // Creation refreshes the panel exactly once; a second announcement would fail here.
  EXPECT_EQ(steps, (std::vector<int>{0}));
  EXPECT_FALSE(Child("PanelFX")->activeSelf());
  EXPECT_FALSE(Child("MaxHealthButton/FX")->activeSelf());
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning), 0) << h.LogText();
}

// Every purchase of the shipped order of play: the coins, the state (also as saved), the stat
// bonuses, the bar and the button of the track bought. The fourth completes rank 0 and ranks up;
// the last completes the last rank, which stays.
TEST_F(EvolutionTreePanelTest, EachPurchasePaysAddsItsBonusSavesAndRanksUpWhenTheRankIsComplete) {
  // `maxHealth`, `damage` and `defence` are totals over both ranks, while the bonus on the button
  // covers the current rank only. After the seventh purchase the total is 40 but the button says
  // +20, as the other 20 came from rank 0.
  struct Row {
    const char* track;
    int coins;
    Saved state;
    int maxHealth, damage, defence;  // permanent bonuses
    float fill;
    const char* prev;
    const char* next;
    Shown button;
  };
  // The fill is the share of the current rank: with sum 5 it is (5 - 4) / (8 - 4) = 0.25. The
  // fourth purchase completes rank 0, so its row already shows rank 1, levels at -1 and an empty
  // bar. The eighth has no rank to move to, so its levels stay and the bar is full.
  const Row rows[] = {
      {"MaxHealth", 990, {0, 0, -1, -1, 1}, 5, 0, 0, 0.25f, "0", "4", {"Level 1", "+5", "20", false, true}},
      {"Damage", 975, {0, 0, 0, -1, 2}, 5, 1, 0, 0.5f, "0", "4", {"Level 1", "+1", "MAX", false, false}},
      {"MaxHealth", 955, {0, 1, 0, -1, 3}, 10, 1, 0, 0.75f, "0", "4", {"Level 2", "+10", "30", false, true}},
      {"MaxHealth", 925, {1, -1, -1, -1, 4}, 20, 1, 0, 0.0f, "4", "8", {"Level 0", "+0", "100", false, true}},
      {"Defence", 825, {1, -1, -1, 0, 5}, 20, 1, 3, 0.25f, "4", "8", {"Level 1", "+3", "MAX", false, false}},
      {"Damage", 725, {1, -1, 0, 0, 6}, 20, 3, 3, 0.5f, "4", "8", {"Level 1", "+2", "MAX", false, false}},
      {"MaxHealth", 625, {1, 0, 0, 0, 7}, 40, 3, 3, 0.75f, "4", "8", {"Level 1", "+20", "200", false, true}},
      {"MaxHealth", 425, {1, 1, 0, 0, 8}, 60, 3, 3, 1.0f, "4", "8", {"Level 2", "+40", "MAX", false, false}},
  };
  BuildManagers(1000);
  BuildPanel();
  size_t sounds = Sounds();
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "after buying " << r.track << " at sum " << r.state.sum);
    // Drops the announcements made so far, so that the check below sees those of this purchase
    // alone.
    steps.clear();
    ButtonOf(r.track)->onClick.Raise();
    EXPECT_EQ(Coins(), r.coins);
    EXPECT_EQ(DataManager::GetInt("currencyAmount_TestCoins", -1), r.coins);
    EXPECT_EQ(State(), r.state);
    EXPECT_EQ(Stored(), r.state);
    EXPECT_EQ(stats().maxHealthPermanentBonus(), r.maxHealth);
    EXPECT_EQ(stats().damagePermanentBonus(), r.damage);
    EXPECT_EQ(stats().defencePermanentBonus(), r.defence);
    EXPECT_EQ(DataManager::GetInt(SaveKeys::statsMaxHealthPermanent, -1), r.maxHealth);
    EXPECT_EQ(stats().GetMaxHealth(), 100 + r.maxHealth);
    EXPECT_FLOAT_EQ(Fill(), r.fill);
    EXPECT_EQ(TextOf("Bar/CurrentTitleLevel"), r.prev);
    EXPECT_EQ(TextOf("Bar/NextTitleLevel"), r.next);
    EXPECT_EQ(TextOf("Bar/Marker/CurrentLevel"), std::to_string(r.state.sum));
    EXPECT_EQ(ShownOn(r.track), r.button);
    // The rank is announced once for each purchase, also when it has not changed.
    EXPECT_EQ(steps, (std::vector<int>{r.state.step}));
    EXPECT_EQ(TextOf("RankLabel"), r.state.step == 0 ? "Novice" : "Adept");
    EXPECT_EQ(TextOf("Bar/NextTitle"), r.state.step == 0 ? "Adept" : "Legend");
    // The marker rides the fill between the two title levels.
    const float x0 = Child("Bar/CurrentTitleLevel")->transform()->position().x;
    const float x1 = Child("Bar/NextTitleLevel")->transform()->position().x;
    EXPECT_NEAR(Child("Bar/Marker")->transform()->position().x, x0 + (x1 - x0) * r.fill, 0.01f);
    EXPECT_EQ(Sounds(), ++sounds);  // the upgrade sound of each purchase
  }
  EXPECT_EQ(ShownOn("Damage").price, "MAX");
  EXPECT_EQ(ShownOn("Defence").price, "MAX");
  // 425 coins are left, yet the notice is off: it needs something that can still be bought, not
  // just a balance.
  EXPECT_FALSE(NoticeOn());
  EXPECT_EQ(engine::Haptics::Get().played(), std::vector<engine::HapticPreset>(8, engine::HapticPreset::Success));

  // The completed last rank sells nothing more.
  panel->OnMaxHealthButtonClick();
  EXPECT_EQ(Coins(), 425);
  EXPECT_EQ(Stored(), (Saved{1, 1, 0, 0, 8}));
}

// The balance starts one coin short of the cheaper price. The tenth coin unlocks max health at 10
// while damage at 15 stays locked, so each button is judged by its own price.
TEST_F(EvolutionTreePanelTest, ThePricesFollowTheBalanceAndANewCoinUnlocksAButtonWithoutReopening) {
  BuildManagers(9);
  BuildPanel();
  EXPECT_EQ(ShownOn("MaxHealth"), (Shown{"Level 0", "+0", "10", true, false}));
  EXPECT_EQ(ShownOn("Damage"), (Shown{"Level 0", "+0", "15", true, false}));
  EXPECT_FALSE(NoticeOn());  // the full defence track does not count
  Game::CurrencyManager::instance->AddDefaultCurrency(1);
  EXPECT_EQ(ShownOn("MaxHealth"), (Shown{"Level 0", "+0", "10", false, true}));
  EXPECT_EQ(ShownOn("Damage"), (Shown{"Level 0", "+0", "15", true, false}));
  EXPECT_TRUE(NoticeOn());
  panel->SetEnabled(false, false);  // hidden, the panel still follows the balance
  Game::CurrencyManager::instance->AddDefaultCurrency(-1);
  EXPECT_FALSE(NoticeOn());
}

// The first two cases are one coin short of the prices 10 and 15. The third has plenty of coins
// but a track with no upgrades in rank 0, so there the refusal must come from the track and not
// from the balance.
TEST_F(EvolutionTreePanelTest, APurchaseTheBalanceDoesNotCoverOrOfAFullTrackChangesNothing) {
  struct Case {
    int coins;
    char track;  // the handler called: max health, damage or defence
  };
  for (Case c : {Case{9, 'h'}, Case{14, 'd'}, Case{1000, 'f'}}) {
    SCOPED_TRACE(c.coins);
    DataManager::DeleteAll();
    BuildManagers(c.coins);
    BuildPanel();
    const size_t sounds = Sounds();
    // The panel announced its rank while being built; without this the check for no announcements
    // would fail.
    steps.clear();
    // The handlers themselves, past the buttons (which are not interactable here).
    if (c.track == 'h') panel->OnMaxHealthButtonClick();
    if (c.track == 'd') panel->OnDamageButtonClick();
    if (c.track == 'f') panel->OnDefenceButtonClick();
    EXPECT_EQ(Coins(), c.coins);
    EXPECT_EQ(State(), (Saved{0, -1, -1, -1, 0}));
    // Missing keys show that the refused purchase wrote nothing at all, which the default values
    // of Stored() could not tell.
    EXPECT_FALSE(DataManager::HasKey(SaveKeys::evolutionLevelSum));
    EXPECT_FALSE(DataManager::HasKey(SaveKeys::statsMaxHealthPermanent));
    EXPECT_EQ(stats().maxHealthPermanentBonus() + stats().damagePermanentBonus() + stats().defencePermanentBonus(), 0);
    EXPECT_EQ(Sounds(), sounds);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(Child("PanelFX")->activeSelf());
    ClearWorld();
  }
}

// The tree is read from the store in the panel's creation step: its first refresh already shows
// the saved rank. Saved values outside the config are clamped and reported.
TEST_F(EvolutionTreePanelTest, TheSavedStateIsLoadedAtCreationAndValuesOutsideTheConfigAreClamped) {
  h.ExpectLog(engine::LogLevel::Warning,
              "EvolutionTreePanel: saved rank 7 is beyond the 2 ranks of 'TestEvolutionTree'; reading it as the last "
              "rank completed");
  h.ExpectLog(engine::LogLevel::Warning, "EvolutionTreePanel: saved rank -2 is negative; reading rank 0");
  h.ExpectLog(engine::LogLevel::Warning,
              "EvolutionTreePanel: saved max health level 5 is outside the track of rank 0 (-1 to 2); clamped");
  h.ExpectLog(engine::LogLevel::Warning,
              "EvolutionTreePanel: saved damage level -4 is outside the track of rank 0 (-1 to 0); clamped");
  h.ExpectLog(engine::LogLevel::Warning,
              "EvolutionTreePanel: saved defence level 0 is outside the track of rank 0 (-1 to -1); clamped");
  h.ExpectLog(engine::LogLevel::Warning, "EvolutionTreePanel: saved upgrade count -6 is negative; reading 0");
  struct Case {
    // False leaves the keys absent, which is not the same as saving zeros: a saved level 0 would
    // mean one upgrade bought. `saved` then serves the trace only.
    bool stored;
    Saved saved, loaded;
    const char* warning;  // null: none
  };
  // The rank is settled first, as the limits of the tracks depend on it. Rank 7 becomes rank 1
  // with its tracks full, at 1, 0 and 0, whatever levels were saved. In the row with levels 5, -4
  // and 0 each is brought into rank 0's range by itself, giving 2, -1 and -1. A positive sum is
  // kept as saved, even the 12 that is more than the tree's eight upgrades.
  const Case cases[] = {
      {false, {}, {0, -1, -1, -1, 0}, nullptr},
      {true, {1, 0, -1, 0, 5}, {1, 0, -1, 0, 5}, nullptr},
      {true, {0, 1, 0, -1, 3}, {0, 1, 0, -1, 3}, nullptr},
      {true, {7, -1, -1, -1, 12}, {1, 1, 0, 0, 12}, "is beyond the 2 ranks"},
      {true, {-2, -1, -1, -1, 0}, {0, -1, -1, -1, 0}, "is negative"},
      {true, {0, 5, -4, 0, 3}, {0, 2, -1, -1, 3}, "is outside the track"},
      {true, {1, -1, -1, -1, -6}, {1, -1, -1, -1, 0}, "upgrade count -6 is negative"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.saved);
    DataManager::DeleteAll();
    if (c.stored) {
      DataManager::SetInt(SaveKeys::evolutionStep, c.saved.step);
      DataManager::SetInt(SaveKeys::evolutionMaxHealthLevel, c.saved.maxHealth);
      DataManager::SetInt(SaveKeys::evolutionDamageLevel, c.saved.damage);
      DataManager::SetInt(SaveKeys::evolutionDefenceLevel, c.saved.defence);
      DataManager::SetInt(SaveKeys::evolutionLevelSum, c.saved.sum);
    }
    // Cleared before each build, so that the counts below belong to this case and not to an
    // earlier one.
    h.ClearLog();
    steps.clear();
    BuildManagers(0);
    BuildPanel();
    EXPECT_EQ(State(), c.loaded);
    // A single announcement, already with the corrected rank: the panel does not refresh with
    // defaults first.
    EXPECT_EQ(steps, (std::vector<int>{c.loaded.step}));
    EXPECT_EQ(TextOf("RankLabel"), c.loaded.step == 0 ? "Novice" : "Adept");
    if (c.warning) {
      // At least one, because the case with three levels out of range logs this text three times.
      EXPECT_GE(h.CountLog(engine::LogLevel::Warning, c.warning), 1) << h.LogText();
    } else {
      EXPECT_EQ(h.CountLog(engine::LogLevel::Warning), 0) << h.LogText();
    }
    ClearWorld();
  }
}

TEST_F(EvolutionTreePanelTest, APurchasePlaysItsEffectsForTheirTimeEvenWhenTheGameIsPaused) {
  BuildManagers(100);
  BuildPanel();
  engine::Time::SetTimeScale(0);
  ButtonOf("MaxHealth")->onClick.Raise();
  EXPECT_TRUE(Child("PanelFX")->activeSelf());
  EXPECT_TRUE(Child("MaxHealthButton/FX")->activeSelf());
  EXPECT_FALSE(Child("DamageButton/FX")->activeSelf());
  h.StepSeconds(0.4f);
  EXPECT_TRUE(Child("PanelFX")->activeSelf());
  h.StepSeconds(0.2f);
  EXPECT_FALSE(Child("PanelFX")->activeSelf());
  EXPECT_FALSE(Child("MaxHealthButton/FX")->activeSelf());
  // The scale is global, not part of the panel, so it is set back by hand.
  engine::Time::SetTimeScale(1);
}

}  // namespace
