// The campaign's difficulty as the shipped content sets it, a chapter played through the map's
// buttons and the board in the harness's fast frames. From a fresh profile (the first hero, no
// evolution upgrades, no coins) the scripted player of the play-through wins the first chapter
// with health to spare, the boss taking a real share of it, and its coins pay for an evolution
// upgrade, while a player who only ever links the first pair it sees loses it. The second chapter
// beats that fresh hero and falls to one with the evolution tree's first rank bought.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "engine/data/AssetDatabase.h"
#include "game/Chapters/Config/DayEventConfig.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/EvolutionTree/Config/EvolutionTreeConfig.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/ShippedGame.h"

namespace {

using Game::GameResult;
using Game::GameState;

GameState State() { return Game::GameStateManager::instance->currentGameState(); }
Game::ChapterManager& Chapter() { return *Game::ChapterManager::instance; }

int EnemiesHealth() {
  int sum = 0;
  for (const auto& enemy : Game::EnemiesManager::instance->enemies) {
    sum += std::max(0, enemy->GetComponent<Game::Health>()->currentHealth());
  }
  return sum;
}

// How one run of a chapter went, fight by fight.
struct ChapterRun {
  bool walked = false;  // the run reached its end through the game's controls, with no error logged
  GameResult result = GameResult::None;
  bool bossMet = false;
  int healthAtBoss = 0, healthAfterBoss = 0, maxHealth = 0;
  int coins = 0;            // the run's coins at its end, which the result panel banks
  int cheapestUpgrade = 0;  // the price of the evolution tree's cheapest first upgrade
  std::string trace;        // each fight: its day, turns, and the hero's and the enemies' health after it
  std::string log;          // the harness's log when the run did not come to its end
};

std::ostream& operator<<(std::ostream& out, const ChapterRun& run) {
  out << (run.result == GameResult::Success ? "won" : run.result == GameResult::Failure ? "lost" : "not ended");
  out << " with " << run.coins << " coins";
  if (run.bossMet) {
    out << "; the boss met with " << run.healthAtBoss << "/" << run.maxHealth << " health, left with "
        << run.healthAfterBoss;
  }
  return out << "; " << run.trace << run.log;
}

// A turn of a scripted player; false when it could not play one.
using Turn = std::function<bool(engine::testing::Harness&)>;

// A run of absolute level `level` from a profile that `profile` writes (a fresh one when none),
// its chance drawn from `seed`, every fight played by `turn` (a level-up's first perk taken)
// until the level ends.
ChapterRun PlayChapter(int level, unsigned long long seed, const Turn& turn,
                       const std::function<void()>& profile = nullptr) {
  ChapterRun run;
  engine::testing::Harness h(seed);
  if (profile) profile();
  auto stop = [&](const std::string& why) {
    run.log = "\n" + why + "\n" + h.LogText();
    return run;
  };
  if (!e2e::BootTheGame(h)) return stop("no boot");
  h.SetFrameTime(engine::testing::Harness::kFastFrame);
  if (!e2e::StartRun(h)) return stop("no run");
  if (Game::LevelManager::instance->GetAbsoluteLevelID() != level) return stop("not the level played");
  const int lastDay = static_cast<int>(Chapter().CurrentChapter()->days.size()) - 1;
  while (State() == GameState::Gameplay) {
    if (auto fight = e2e::ToNextFight(h); !fight) return stop(fight.message());
    const int day = Chapter().dayNumber();
    const auto* event = dynamic_cast<const Game::CombatEvent*>(Chapter().dayEvent());
    const bool boss = day == lastDay;
    if (boss) {
      run.bossMet = true;
      run.healthAtBoss = e2e::HeroHealth().currentHealth();
    }
    int turns = 0;
    while (turns < 80 && !e2e::FightOver()) {
      if (e2e::Tappable("CardButton")) {
        if (!e2e::TapButton(h, "CardButton")) return stop("the perk card did not take the tap");
      } else if (turn(h)) {
        ++turns;
      } else {
        return stop("day " + std::to_string(day) + ": turn " + std::to_string(turns) + " did not come round");
      }
    }
    if (!e2e::FightOver()) return stop("day " + std::to_string(day) + ": the fight outlasted 80 turns");
    run.maxHealth = e2e::HeroHealth().maxHealth();
    const int health = e2e::HeroHealth().currentHealth();
    if (boss) run.healthAfterBoss = health;
    run.trace += "day " + std::to_string(day) + (event && event->eliteCombat ? " (elite)" : "") + ": " +
                 std::to_string(turns) + " turns, hero " + std::to_string(health) + ", enemies " +
                 std::to_string(EnemiesHealth()) + "; ";
  }
  if (!h.RunUntil([] { return State() == GameState::GameOver; }, 600)) return stop("the level did not end");
  run.result = Game::GameStateManager::instance->currentGameResult();
  run.coins = Game::CurrencyManager::instance->GetDefaultRunAmount();
  const Game::EvolutionStep& rank =
      engine::Assets::Get<Game::EvolutionTreeConfig>("EvolutionTreeConfig")->evolutionSteps.at(0);
  run.cheapestUpgrade =
      std::min({rank.maxHealthUpgrades.at(0).price, rank.damageUpgrades.at(0).price, rank.defenceUpgrades.at(0).price});
  run.walked = h.errors() == 0;
  if (!run.walked) run.log = "\n" + h.LogText();
  return run;
}

bool SensibleTurn(engine::testing::Harness& h) { return e2e::PlayTurn(h); }

class FirstChapter : public ::testing::TestWithParam<unsigned long long> {};

TEST_P(FirstChapter, ANewPlayerWhoLinksSensiblyWinsItTheBossCostsARealShareOfHealthAndTheCoinsBuyAnUpgrade) {
  const ChapterRun run = PlayChapter(0, GetParam(), SensibleTurn);
  ASSERT_TRUE(run.walked) << run;
  EXPECT_EQ(run.result, GameResult::Success) << run;
  ASSERT_TRUE(run.bossMet) << run;
  EXPECT_GE(run.healthAtBoss - run.healthAfterBoss, run.maxHealth / 8) << "the boss is a pushover: " << run;
  EXPECT_GE(run.coins, run.cheapestUpgrade) << "no evolution upgrade for the win: " << run;
}

// Chances under which the chapter's random days bring no fight before the boss (1, 3), a
// tier-two pack on the fourth day (8), an elite fight (10), two fights (12345), and the
// play-through's (54).
INSTANTIATE_TEST_SUITE_P(Seeds, FirstChapter, ::testing::Values(1ull, 3ull, 8ull, 10ull, 12345ull, 54ull),
                         [](const auto& test) { return "Seed" + std::to_string(test.param); });

TEST(FirstChapterPoorPlay, APlayerWhoOnlyLinksThePairsItFindsFirstLosesIt) {
  for (unsigned long long seed : {1ull, 3ull, 17ull}) {
    const ChapterRun run = PlayChapter(0, seed, [](engine::testing::Harness& h) {
      const e2e::Path pair = e2e::FindLink(2);
      return !pair.empty() && e2e::PlayLink(h, pair);
    });
    ASSERT_TRUE(run.walked) << "seed " << seed << ": " << run;
    EXPECT_EQ(run.result, GameResult::Failure) << "seed " << seed << ": " << run;
  }
}

// A player who has won the first chapter, with or without the evolution tree's first rank of
// upgrades bought (every step of its three tracks: +35 health, +4 damage, +3 defence).
void SecondChapterPlayer(bool firstRankBought) {
  e2e::ReturningPlayer(1);
  if (!firstRankBought) return;
  Game::DataManager::SetInt(Game::SaveKeys::statsMaxHealthPermanent, 35);
  Game::DataManager::SetInt(Game::SaveKeys::statsDamagePermanent, 4);
  Game::DataManager::SetInt(Game::SaveKeys::statsDefencePermanent, 3);
}

TEST(SecondChapter, BeatsTheFirstHeroAsItStartsAndFallsToItWithTheFirstRankOfUpgrades) {
  for (unsigned long long seed : {1ull, 3ull}) {
    for (bool upgraded : {false, true}) {
      const ChapterRun run = PlayChapter(1, seed, SensibleTurn, [upgraded] { SecondChapterPlayer(upgraded); });
      const std::string which = "seed " + std::to_string(seed) + (upgraded ? ", upgraded: " : ", as it starts: ");
      ASSERT_TRUE(run.walked) << which << run;
      EXPECT_EQ(run.result, upgraded ? GameResult::Success : GameResult::Failure) << which << run;
    }
  }
}

}  // namespace
