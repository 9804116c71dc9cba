/*
 * Runs the currency manager against saved balances and checks what it returns, announces and
 * stores, then does the same for a label and a button that work through it. Saved values are
 * written first, because the manager loads them when it is built. The fixture joins the two static
 * change events before any manager exists and records what they send. Tests that care only about
 * later changes clear these records after the build. Each currency has a permanent and a run
 * balance, kept under separate keys and heard through separate events.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Currency/Config/CurrencyTypeConfig.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/Currency/Views/CurrencyLabel.h"
#include "game/Currency/Views/TestCurrencyButton.h"
#include "game/Utils/DataManager.h"
#include "tests/game/GameTest.h"

namespace {

using Game::CurrencyManager;
using Game::CurrencyTypeConfig;
using Game::DataManager;

using Heard = std::vector<std::pair<std::string, int>>;

// The order in TestCurrencies matters to the tests: TestCoins is the default currency, and
// TestGems is the listed one that is not. TestStranger exists as an asset but is not in the list.
constexpr const char* kManager = R"({"name": "Currency", "components": [
  {"type": "CurrencyManager", "fields": {"_currenciesConfig": "TestCurrencies"}}]})";

class CurrencyTest : public GameTest::Fixture {
 protected:
  // The events belong to the class, not to an instance, so joining works before a manager is
  // built. This is what lets a test notice an announcement made during creation.
  CurrencyTest()
      : joined(CurrencyManager::CurrencyChanged,
               [this](const CurrencyTypeConfig& c, int v) { heard.emplace_back(c.name(), v); }),
        joinedRun(CurrencyManager::RunCurrencyChanged,
                  [this](const CurrencyTypeConfig& c, int v) { heardRun.emplace_back(c.name(), v); }) {}

  // Dereferenced at once, so the name must be that of a currency asset in the test content.
  static const CurrencyTypeConfig& Currency(const char* name) { return *engine::Assets::Get<CurrencyTypeConfig>(name); }
  static const CurrencyTypeConfig& coins() { return Currency("TestCoins"); }
  static const CurrencyTypeConfig& gems() { return Currency("TestGems"); }
  // Valid only after a manager has been built.
  CurrencyManager& manager() { return *CurrencyManager::instance; }
  engine::GameObject* BuildManager() { return Build(kManager); }

  // Declared before the listeners, whose callbacks write into them. Members are destroyed in
  // reverse order, so the listeners go first and no callback can reach a vector that is already
  // gone.
  Heard heard, heardRun;
  engine::testing::Listen<const CurrencyTypeConfig&, int> joined, joinedRun;
};

TEST_F(CurrencyTest, CreationLoadsEveryListedBalanceAndReadsMissingOrNegativeOnesAsZero) {
  DataManager::SetInt("currencyAmount_TestCoins", 40);
  DataManager::SetInt("runCurrency_TestCoins", 7);
  // A negative saved balance must read as 0. The run balance of TestGems is not saved at all and
  // must read as 0 too.
  DataManager::SetInt("currencyAmount_TestGems", -3);
  BuildManager();
  EXPECT_EQ(manager().GetAmount(coins()), 40);
  EXPECT_EQ(manager().GetRunAmount(coins()), 7);
  EXPECT_EQ(manager().GetDefaultRunAmount(), 7);
  EXPECT_EQ(manager().GetAmount(gems()), 0);
  EXPECT_EQ(manager().GetRunAmount(gems()), 0);
  EXPECT_EQ(manager().DefaultCurrency(), &coins());
  EXPECT_EQ(manager().GetStatus(), Game::Status::Ready);
  // Loading a balance is not a change, so it is not announced.
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning), 0) << h.LogText();
}

// Both balances share one rule: summed in 64 bits, clamped to 0..INT_MAX, announced and stored
// on every change.
TEST_F(CurrencyTest, AddsClampToZeroAndSaturateAtTheIntRangeAndAreAnnouncedAndStored) {
  struct Case {
    int start, add, expected;
  };
  // INT_MAX - 1 plus 5 passes the int range and stops at INT_MAX. INT_MAX plus INT_MIN is -1 and
  // becomes 0. Adding 0 to 5 changes nothing, yet it is still announced and stored once.
  const Case cases[] = {
      {10, -15, 0},    {10, 5, 15},          {5, 0, 5}, {INT_MAX - 1, 5, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX},
      {0, INT_MIN, 0}, {INT_MAX, INT_MIN, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.add);
    // Both start values are saved before the build, since the manager reads them only then.
    DataManager::SetInt("currencyAmount_TestGems", c.start);
    DataManager::SetInt("runCurrency_TestCoins", c.start);
    engine::GameObject* o = BuildManager();
    heard.clear();
    heardRun.clear();
    // The permanent add goes to TestGems and the run add to TestCoins, so a value sent to the
    // wrong balance, key or event shows up in the checks.
    manager().AddAmount(gems(), c.add);
    manager().AddRunDefaultCurrency(c.add);
    EXPECT_EQ(manager().GetAmount(gems()), c.expected);
    EXPECT_EQ(manager().GetRunAmount(coins()), c.expected);
    EXPECT_EQ(heard, (Heard{{"TestGems", c.expected}}));
    EXPECT_EQ(heardRun, (Heard{{"TestCoins", c.expected}}));
    EXPECT_EQ(DataManager::GetInt("currencyAmount_TestGems", -1), c.expected);
    EXPECT_EQ(DataManager::GetInt("runCurrency_TestCoins", -1), c.expected);
    EXPECT_EQ(manager().GetAmount(coins()), 0);  // the other balances are untouched
    // Each case needs a fresh manager that loads its own start values, so the old one is destroyed
    // and a frame is run before the next is built.
    engine::Object::Destroy(o);
    h.Step();
  }
}

TEST_F(CurrencyTest, APurchaseSpendsOnlyWhatTheBalanceCovers) {
  struct Case {
    int balance, price;
    bool bought;
    int left;
  };
  for (Case c : {Case{10, 10, true, 0}, Case{10, 11, false, 10}, Case{10, 3, true, 7}, Case{0, 0, true, 0}}) {
    SCOPED_TRACE(testing::Message() << c.balance << " - " << c.price);
    // Without this the balance stored by the previous case would carry over. A balance of 0 then
    // means that no key exists at all, not a key holding 0.
    DataManager::DeleteAll();
    if (c.balance) DataManager::SetInt("currencyAmount_TestCoins", c.balance);
    engine::GameObject* o = BuildManager();
    heard.clear();
    EXPECT_EQ(manager().HasAmount(coins(), c.price), c.bought);
    EXPECT_EQ(manager().TryPurchase(coins(), c.price), c.bought);
    EXPECT_EQ(manager().GetAmount(coins()), c.left);
    // A refused purchase announces nothing. A purchase at price 0 succeeds even on an empty
    // balance and is announced with the balance of 0.
    EXPECT_EQ(heard, (c.bought ? Heard{{"TestCoins", c.left}} : Heard{}));
    EXPECT_EQ(DataManager::HasKey("currencyAmount_TestCoins"), c.bought || c.balance != 0);
    // The default of -1 can be no balance, so it tells a missing key from a stored 0. For 10
    // against 11 the key still holds 10; for 0 against 0 the purchase creates the key and stores
    // 0.
    EXPECT_EQ(DataManager::GetInt("currencyAmount_TestCoins", -1), c.bought ? c.left : (c.balance ? c.balance : -1));
    engine::Object::Destroy(o);
    h.Step();
  }
}

TEST_F(CurrencyTest, ClearingTheRunDeletesEveryRunKeyQuietlyAndKeepsThePermanentBalances) {
  BuildManager();
  manager().AddRunAmount(coins(), 12);
  manager().AddRunAmount(gems(), 4);
  manager().AddDefaultCurrency(30);
  // The adds above were announced; cleared so that only an event raised by ClearRunCurrency itself
  // would be found.
  heard.clear();
  heardRun.clear();
  manager().ClearRunCurrency();
  EXPECT_EQ(manager().GetDefaultRunAmount(), 0);
  EXPECT_EQ(manager().GetRunAmount(gems()), 0);
  // The run keys must be gone, not set to 0. The default 30 went to the permanent balance of
  // TestCoins, which has its own key and stays.
  EXPECT_FALSE(DataManager::HasKey("runCurrency_TestCoins"));
  EXPECT_FALSE(DataManager::HasKey("runCurrency_TestGems"));
  EXPECT_EQ(manager().GetAmount(coins()), 30);
  EXPECT_EQ(DataManager::GetInt("currencyAmount_TestCoins", 0), 30);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(heardRun.empty());
}

TEST_F(CurrencyTest, AnUnlistedCurrencyHasNoBalanceAndIsNeverAdded) {
  h.ExpectLog(engine::LogLevel::Error,
              "CurrencyManager.AddAmount: currency 'TestStranger' is not in the currency list; it has no balance");
  h.ExpectLog(engine::LogLevel::Error,
              "CurrencyManager.AddRunAmount: currency 'TestStranger' is not in the currency list; it has no balance");
  h.ExpectLog(engine::LogLevel::Error,
              "CurrencyManager.TryPurchase: currency 'TestStranger' is not in the currency list; it has no balance");
  h.ExpectLog(engine::LogLevel::Error,
              "CurrencyManager.HasAmount: currency 'TestStranger' is not in the currency list; it has no balance");
  h.ExpectLog(engine::LogLevel::Error,
              "CurrencyManager.GetAmount: currency 'TestStranger' is not in the currency list; it has no balance");
  h.ExpectLog(engine::LogLevel::Error,
              "CurrencyManager.GetRunAmount: currency 'TestStranger' is not in the currency list; it has no balance");
  BuildManager();
  const CurrencyTypeConfig& stranger = Currency("TestStranger");
  manager().AddAmount(stranger, 50);
  manager().AddRunAmount(stranger, 50);
  // A price of 0 is covered by any listed balance, even an empty one, so only the missing entry in
  // the list can make these two calls fail.
  EXPECT_FALSE(manager().TryPurchase(stranger, 0));
  EXPECT_FALSE(manager().HasAmount(stranger, 0));
  EXPECT_EQ(manager().GetAmount(stranger), 0);  // still unlisted after the adds
  EXPECT_EQ(manager().GetRunAmount(stranger), 0);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(heardRun.empty());
  EXPECT_FALSE(DataManager::HasKey("currencyAmount_TestStranger"));
  EXPECT_FALSE(DataManager::HasKey("runCurrency_TestStranger"));
  // One message from each of the six calls above, reads included.
  EXPECT_EQ(h.errors("'TestStranger' is not in the currency list"), 6) << h.LogText();
}

TEST_F(CurrencyTest, WithAnEmptyListTheDefaultOperationsDoNothing) {
  h.ExpectLog(engine::LogLevel::Error, "CurrencyManager.AddDefaultCurrency: the currency list has no default currency");
  h.ExpectLog(engine::LogLevel::Error,
              "CurrencyManager.AddRunDefaultCurrency: the currency list has no default currency");
  h.ExpectLog(engine::LogLevel::Error,
              "CurrencyManager.GetDefaultRunAmount: the currency list has no default currency");
  Build(
      R"({"name": "Currency", "components": [{"type": "CurrencyManager", "fields": {"_currenciesConfig": "NoCurrencies"}}]})");
  manager().AddDefaultCurrency(5);
  manager().AddRunDefaultCurrency(5);
  EXPECT_EQ(manager().GetDefaultRunAmount(), 0);
  // The getter answers null without a message, which is why the count below is 3 and not 4.
  EXPECT_EQ(manager().DefaultCurrency(), nullptr);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(heardRun.empty());
  EXPECT_EQ(h.errors("has no default currency"), 3);
}

TEST_F(CurrencyTest, ALabelShowsItsOwnCurrencyFromCreationOnAndIgnoresOthers) {
  DataManager::SetInt("currencyAmount_TestCoins", 25);
  BuildManager();
  // The text starts as "-", so reading "25" right after the build shows that the label wrote it on
  // creation, without waiting for a change.
  auto* label = BuildComponent<Game::CurrencyLabel>(R"({"name": "Coins", "components": [
    {"type": "RectTransform"}, {"type": "Text", "fields": {"text": "-"}},
    {"type": "CurrencyLabel", "fields": {"_config": "TestCoins", "_animationTime": 0.5}}]})");
  // Looks the text up again on each call, so every check sees what is shown at that moment.
  auto text = [&] { return label->GetComponent<engine::Text>()->text; };
  EXPECT_EQ(text(), "25");
  EXPECT_EQ(label->currentAmount(), 25);
  manager().AddAmount(gems(), 3);
  EXPECT_EQ(text(), "25");
  manager().AddAmount(coins(), -5);
  EXPECT_EQ(text(), "20");
  EXPECT_EQ(label->currentAmount(), 25);  // the change path shows, it does not count
  // The count starts from currentAmount, which is 25, and not from the 20 on display. Halfway
  // through the 0.5 seconds the text must therefore lie strictly between 25 and 125.
  label->AnimateLabel(125);
  h.StepSeconds(0.25f);
  const int halfway = std::stoi(text());
  EXPECT_GT(halfway, 25);
  EXPECT_LT(halfway, 125);
  label->AnimateLabel(0);  // completes the running count first, then counts from 125
  EXPECT_EQ(label->currentAmount(), 125);
  // Longer than the animation time of 0.5 seconds, so the count down from 125 has ended. Only then
  // does currentAmount take the new value.
  h.StepSeconds(0.6f);
  EXPECT_EQ(text(), "0");
  EXPECT_EQ(label->currentAmount(), 0);
}

TEST_F(CurrencyTest, TheTestButtonAddsItsAmountAndTakesOnlyWholeNumbersInTheIntRange) {
  h.ExpectLog(engine::LogLevel::Warning,
              "TestCurrencyButton.SetAmount: '' is not a whole number in the int range; the amount stays 100");
  h.ExpectLog(engine::LogLevel::Warning,
              "TestCurrencyButton.SetAmount: '12x' is not a whole number in the int range; the amount stays 100");
  h.ExpectLog(engine::LogLevel::Warning,
              "TestCurrencyButton.SetAmount: ' 5' is not a whole number in the int range; the amount stays 100");
  h.ExpectLog(engine::LogLevel::Warning,
              "TestCurrencyButton.SetAmount: '5 ' is not a whole number in the int range; the amount stays 100");
  h.ExpectLog(engine::LogLevel::Warning,
              "TestCurrencyButton.SetAmount: '+5' is not a whole number in the int range; the amount stays 100");
  h.ExpectLog(engine::LogLevel::Warning,
              "TestCurrencyButton.SetAmount: '1.5' is not a whole number in the int range; the amount stays 100");
  h.ExpectLog(
      engine::LogLevel::Warning,
      "TestCurrencyButton.SetAmount: '2147483648' is not a whole number in the int range; the amount stays 100");
  h.ExpectLog(
      engine::LogLevel::Warning,
      "TestCurrencyButton.SetAmount: '99999999999' is not a whole number in the int range; the amount stays 100");
  h.ExpectLog(engine::LogLevel::Warning,
              "TestCurrencyButton.SetAmount: 'abc' is not a whole number in the int range; the amount stays 100");
  h.ExpectLog(engine::LogLevel::Warning,
              "TestCurrencyButton.SetAmount: '-' is not a whole number in the int range; the amount stays 100");
  BuildManager();
  auto* button = BuildComponent<Game::TestCurrencyButton>(R"({"name": "Add", "components": [
    {"type": "RectTransform"}, {"type": "Button"},
    {"type": "TestCurrencyButton", "fields": {"currencyType": "TestGems", "amount": 100}}]})");
  // Raises the event a click would raise, so the test needs no pointer input.
  button->GetComponent<engine::Button>()->onClick.Raise();
  EXPECT_EQ(manager().GetAmount(gems()), 100);

  struct Case {
    const char* text;
    int amount;  // after SetAmount, starting from 100
  };
  // The whole text must be a number: spaces, a plus sign, a fraction or trailing letters refuse
  // it. Both ends of the int range are taken, and 2147483648, one past the upper end, is refused.
  const Case cases[] = {{"42", 42},
                        {"-7", -7},
                        {"2147483647", INT_MAX},
                        {"-2147483648", INT_MIN},
                        {"", 100},
                        {"12x", 100},
                        {" 5", 100},
                        {"5 ", 100},
                        {"+5", 100},
                        {"1.5", 100},
                        {"2147483648", 100},
                        {"99999999999", 100},
                        {"abc", 100},
                        {"-", 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    button->amount = 100;
    h.ClearLog();
    button->SetAmount(c.text);
    EXPECT_EQ(button->amount, c.amount);
    // An amount of 100 stands for a refused text here, so a case whose text is itself "100" would
    // break this check.
    EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "is not a whole number"), c.amount == 100 ? 1 : 0);
  }
  // A negative amount is valid and lowers the balance: 100 from the first click and -30 from this
  // one leave 70.
  button->SetAmount("-30");
  button->GetComponent<engine::Button>()->onClick.Raise();
  EXPECT_EQ(manager().GetAmount(gems()), 70);
}

}  // namespace
