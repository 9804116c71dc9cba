// An evolution purchase writes the balance, the stat bonuses and the tree's levels in one
// preference transaction: whatever stops it midway, no half of it is kept.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/EvolutionTree/Views/EvolutionTreePanel.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "tests/game/EvolutionTree/EvolutionWorld.h"

namespace {

using Game::CurrencyManager;
using Game::CurrencyTypeConfig;
using Game::DataManager;
using Game::EvolutionTreePanel;
using Game::PlayerStatsManager;
using Game::SaveKeys;

// The keys a max-health purchase writes, as read from `store`.
struct Written {
  int coins, maxHealthBonus, maxHealthLevel, sum;
  bool operator==(const Written&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Written& w) {
  return os << "{coins " << w.coins << ", bonus " << w.maxHealthBonus << ", level " << w.maxHealthLevel << ", sum "
            << w.sum << "}";
}

Written Read(const engine::PreferenceStore& store) {
  return {store.GetInt("currencyAmount_TestCoins", 0), store.GetInt(SaveKeys::statsMaxHealthPermanent, 0),
          store.GetInt(SaveKeys::evolutionMaxHealthLevel, -1), store.GetInt(SaveKeys::evolutionLevelSum, 0)};
}

constexpr Written kBefore{100, 0, -1, 0};
constexpr Written kAfter{90, 5, 0, 1};

// A moment inside the purchase, between its writes: after the balance changed, after the stat
// bonus was raised, and after the rank refresh (the levels are written next).
enum class Moment { BalanceChanged, StatRaised, RankRefreshed };

struct MomentCase {
  const char* name;
  Moment moment;
};
const MomentCase kMoments[] = {
    {"after the balance", Moment::BalanceChanged},
    {"after the stat", Moment::StatRaised},
    {"before the levels", Moment::RankRefreshed},
};

class EvolutionPurchaseWriteTest : public EvolutionWorld::Fixture {
 protected:
  // Calls `act` once, at the first time `moment` comes after this call.
  void At(Moment moment, std::function<void()> act) {
    armed_ = std::move(act);
    auto fire = [this] {
      if (!armed_) return;
      auto armed = std::move(armed_);
      armed_ = nullptr;
      armed();
    };
    switch (moment) {
      case Moment::BalanceChanged:
        tokenCurrency_ = CurrencyManager::CurrencyChanged.Join([fire](const CurrencyTypeConfig&, int) { fire(); });
        break;
      case Moment::StatRaised:
        tokenStat_ = PlayerStatsManager::MaxHealthPermanentlyUpgraded.Join([fire](int) { fire(); });
        break;
      case Moment::RankRefreshed:
        tokenRank_ = EvolutionTreePanel::EvolutionStepChanged.Join([fire](int) { fire(); });
        break;
    }
  }
  ~EvolutionPurchaseWriteTest() override {
    CurrencyManager::CurrencyChanged.Leave(tokenCurrency_);
    PlayerStatsManager::MaxHealthPermanentlyUpgraded.Leave(tokenStat_);
    EvolutionTreePanel::EvolutionStepChanged.Leave(tokenRank_);
  }

  std::function<void()> armed_;
  engine::EventToken tokenCurrency_ = 0, tokenStat_ = 0, tokenRank_ = 0;
};

// A write that fails inside the purchase (here a value the store refuses) rolls the whole
// transaction back; the purchase is then undone in memory as well and plays no feedback.
TEST_F(EvolutionPurchaseWriteTest, AFailedWriteAnywhereInsideLeavesTheStoreAndTheGameAsBefore) {
  h.ExpectLog(engine::LogLevel::Error,
              "PreferenceStore.SetFloat('poisoned'): NaN cannot be stored; the stored value is unchanged");
  h.ExpectLog(engine::LogLevel::Error,
              "PreferenceStore.Transaction: a write failed; every write of the transaction was rolled back");
  h.ExpectLog(engine::LogLevel::Error,
              "EvolutionTreePanel: the max health upgrade could not be saved; the purchase is undone");
  for (const MomentCase& c : kMoments) {
    SCOPED_TRACE(c.name);
    DataManager::DeleteAll();
    BuildManagers(100);
    BuildPanel();
    h.ClearLog();
    const size_t sounds = engine::Audio::Get().recorder()->played().size();
    At(c.moment, [] { DataManager::SetFloat("poisoned", std::numeric_limits<float>::quiet_NaN()); });
    ButtonOf("MaxHealth")->onClick.Raise();

    EXPECT_EQ(Read(engine::PreferenceStore::Current()), kBefore);
    EXPECT_FALSE(DataManager::HasKey(SaveKeys::evolutionStep));
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(stats().maxHealthPermanentBonus(), 0);
    EXPECT_EQ(stats().GetMaxHealth(), 100);
    EXPECT_EQ(panel->maxHealthLevel(), -1);
    EXPECT_EQ(panel->evolutionLevelSum(), 0);
    EXPECT_EQ(ShownOn("MaxHealth"), (EvolutionWorld::Shown{"Level 0", "+0", "10", false, true}));
    EXPECT_EQ(engine::Audio::Get().recorder()->played().size(), sounds);
    EXPECT_FALSE(Child("PanelFX")->activeSelf());
    EXPECT_EQ(h.errors("the purchase is undone"), 1) << h.LogText();

    // The next purchase, with a sound store, goes through whole.
    ButtonOf("MaxHealth")->onClick.Raise();
    EXPECT_EQ(Read(engine::PreferenceStore::Current()), kAfter);
    EXPECT_EQ(stats().GetMaxHealth(), 105);
    ClearWorld();
  }
}

// The process killed between the purchase's writes (fork, then SIGKILL in the child at the
// moment) leaves the file store with none of the purchase; a child that runs to the end leaves
// all of it.
TEST_F(EvolutionPurchaseWriteTest, AProcessKilledMidwayKeepsNoHalfOfThePurchaseInTheFile) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("evolution-write-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  BuildManagers(100);
  BuildPanel();

  struct Case {
    const char* name;
    const Moment* killAt;  // null: not killed
    Written expected;
  };
  const Case cases[] = {{kMoments[0].name, &kMoments[0].moment, kBefore},
                        {kMoments[1].name, &kMoments[1].moment, kBefore},
                        {kMoments[2].name, &kMoments[2].moment, kBefore},
                        {"not killed", nullptr, kAfter}};
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = dir / (std::to_string(index++) + ".db");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child plays on the file store, holding what the parent's game loaded.
      engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenFile(file));
      DataManager::SetInt("currencyAmount_TestCoins", 100);
      if (c.killAt) At(*c.killAt, [] { ::raise(SIGKILL); });
      ButtonOf("MaxHealth")->onClick.Raise();
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (c.killAt) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    auto store = engine::PreferenceStore::OpenFile(file);
    EXPECT_EQ(Read(*store), c.expected);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
