/*
 * Checks how values are kept between runs and under which texts. Flags are stored as ints and read
 * back strictly, missing keys fall back to the caller's default, and deleting brings the default
 * back. The tests that touch the store make a harness first and count on its store being empty, so
 * a key written by one does not reach another. The key tests need no harness, as they only compare
 * texts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/testing/Harness.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"
#include "tests/CaseName.h"

namespace {

using Game::DataManager;

struct BoolCase {
  // Shown when the check fails; the test's own name is put together from the two values below.
  const char* what;
  std::optional<int> stored;  // the int in the store; none: the key is missing
  bool defaultValue;
  bool expected;
};

// GoogleTest builds this fixture anew for each row, harness included, so the "flag" stored by one
// row is missing again in the next.
class DataManagerBools : public ::testing::TestWithParam<BoolCase> {
 protected:
  engine::testing::Harness h;
};

// The default counts only when the key is missing. A stored 2 with default true still reads false,
// because any int other than 1 is taken as false.
TEST_P(DataManagerBools, ReadsTrueOnlyForAStoredOne) {
  const BoolCase& c = GetParam();
  if (c.stored) DataManager::SetInt("flag", *c.stored);
  EXPECT_EQ(DataManager::GetBool("flag", c.defaultValue), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, DataManagerBools,
                         ::testing::Values(BoolCase{"missing, default true", std::nullopt, true, true},
                                           BoolCase{"missing, default false", std::nullopt, false, false},
                                           BoolCase{"stored 0, default true", 0, true, false},
                                           BoolCase{"stored 1, default false", 1, false, true},
                                           BoolCase{"stored 2", 2, true, false},
                                           BoolCase{"stored -1", -1, true, false}),
                         [](const auto& test) {
                           const BoolCase& c = test.param;
                           // GoogleTest wants unique names without signs such as a minus, hence
                           // the helper for the number instead of plain std::to_string. A row with
                           // 1 and default false ends in "DefaultFalse".
                           return (c.stored ? "Stored" + testnames::Number(*c.stored) : std::string("Missing")) +
                                  "Default" + (c.defaultValue ? "True" : "False");
                         });

TEST(DataManager, SetBoolStoresOneOrZeroAsInt) {
  engine::testing::Harness h;
  DataManager::SetBool("on", true);
  DataManager::SetBool("off", false);
  // The default 7 is neither of the expected values, so a key that was never written cannot pass.
  EXPECT_EQ(DataManager::GetInt("on", 7), 1);
  EXPECT_EQ(DataManager::GetInt("off", 7), 0);
  DataManager::SetBool("on", false);
  // Read with default true, so the false must come from the overwritten value.
  EXPECT_FALSE(DataManager::GetBool("on", true));
}

TEST(DataManager, MissingKeysGiveTheDefaultAndValuesRoundTrip) {
  engine::testing::Harness h;
  EXPECT_EQ(DataManager::GetInt(Game::SaveKeys::evolutionDamageLevel, -1), -1);
  EXPECT_EQ(DataManager::GetString(Game::SaveKeys::perksOwned, ""), "");
  EXPECT_FALSE(DataManager::HasKey(Game::SaveKeys::currentLevel));

  DataManager::SetInt(Game::SaveKeys::currentLevel, 4);
  DataManager::SetString(Game::SaveKeys::perksOwned, "ATK;DEF");
  DataManager::SetFloat("volume", 0.25f);
  EXPECT_EQ(DataManager::GetInt(Game::SaveKeys::currentLevel, 0), 4);
  EXPECT_EQ(DataManager::GetString(Game::SaveKeys::perksOwned, ""), "ATK;DEF");
  // 0.25 is exact in binary, so the float can be compared without a tolerance.
  EXPECT_EQ(DataManager::GetFloat("volume", 1), 0.25f);
  EXPECT_TRUE(DataManager::HasKey(Game::SaveKeys::currentLevel));

  DataManager::DeleteKey(Game::SaveKeys::currentLevel);
  // The default 0 differs from the 4 stored above, which shows that the value is gone.
  EXPECT_EQ(DataManager::GetInt(Game::SaveKeys::currentLevel, 0), 0);
  DataManager::DeleteAll();
  EXPECT_FALSE(DataManager::HasKey(Game::SaveKeys::perksOwned));
}

// The level is written without leading zeros, so 3 gives "tutorial_3" and 12 gives "tutorial_12".
TEST(SaveKeys, TutorialKeyIsTheLevelInDecimal) {
  struct Case {
    int level;
    const char* key;
  };
  for (Case c : {Case{0, "tutorial_0"}, Case{3, "tutorial_3"}, Case{12, "tutorial_12"}}) {
    EXPECT_EQ(Game::SaveKeys::TutorialKey(c.level), c.key);
  }
}

// A save is found again by these exact texts, so changing one leaves values already stored under
// the old text unread. The joints differ: most prefixes end in an underscore, but the one for
// unlockable features runs straight into the id.
TEST(SaveKeys, PerItemKeysArePrefixesAndTheSavedTextsStayAsShipped) {
  using Game::SaveKeys;
  struct Case {
    std::string key;
    const char* saved;
  };
  const Case cases[] = {
      {SaveKeys::CurrencyAmountKey("Coins"), "currencyAmount_Coins"},
      {SaveKeys::RunCurrencyKey("Coins"), "runCurrency_Coins"},
      {SaveKeys::RunEventIDKey(3), "run_Event_ID_3"},
      {SaveKeys::RunEventListIDKey(12), "run_EventList_ID_12"},
      {SaveKeys::PerkBonusAppliedKey("DefenceForDamage"), "perkBonusApplied_DefenceForDamage"},
      {SaveKeys::UnlockableFeatureKey("arena"), "unlockableFeatIDarena"},
      {SaveKeys::PlayableCharacterUnlockedKey(21), "playableCharacterUnlocked_21"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.key, c.saved);
  // The stored text lacks the "t" that the constant's name has. Correcting the spelling would lose
  // the saved value, so the test holds on to it.
  EXPECT_EQ(Game::SaveKeys::progressChestLooped, "progressChesLooped");
  EXPECT_EQ(Game::SaveKeys::runExpLevel, "run_ExpLvl");
}

}  // namespace
