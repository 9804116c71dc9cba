/*
 * Checks how the hero takes its health and defence from the saved run and the stat totals, how it
 * follows later stat changes, and how PlayerManager finds and announces it. Saves must be in place
 * before MakeHero, which builds the stats and then the hero from them. Tests that loop over cases
 * wipe the saves first and destroy both the hero and the stats afterwards, so each case starts
 * anew. The last test drives the announcements through game state changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Defence/Defence.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Health/Health.h"
#include "game/PlayableCharacters/Managers/PlayableCharactersManager.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Player/Player.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"
#include "tests/game/GameTest.h"
#include "tests/game/HeroTest.h"

namespace {

using Game::DataManager;
using Game::GameState;
using Game::Player;
using Game::PlayerStatsManager;
using Game::SaveKeys;

class PlayerTest : public GameTest::Fixture {
 protected:
  // The feedback objects come first because health notifications reach the haptics, which one test
  // below counts.
  PlayerTest() { Build(HeroTest::kFeedback); }
  // The stats, then a hero; `permanentHealth` is saved as the permanent max-health bonus over the
  // Knight's base of 100 before the stats load.
  Player* MakeHero(int permanentHealthBonus = 0) {
    DataManager::SetInt(SaveKeys::statsMaxHealthPermanent, permanentHealthBonus);
    Build(HeroTest::kStats);
    return BuildComponent<Player>(HeroTest::kHero);
  }
  Game::Health& health(Player* p) { return *p->GetComponent<Game::Health>(); }
  Game::Defence& defence(Player* p) { return *p->GetComponent<Game::Defence>(); }
  PlayerStatsManager& stats() { return *PlayerStatsManager::instance; }
};

// A saved 0 is a value of its own and gives a hero at 0, while a missing key means full health. A
// saved 250 is cut to the maximum of 100.
TEST_F(PlayerTest, TheHeroStartsAtTheSavedRunHealthClampedToItsMaximumOrFullWithoutASavedRun) {
  struct Case {
    int saved;  // -1: no key
    int expected;
  };
  for (Case c : {Case{-1, 100}, Case{40, 40}, Case{250, 100}, Case{0, 0}}) {
    SCOPED_TRACE(c.saved);
    DataManager::DeleteAll();
    if (c.saved >= 0) DataManager::SetInt(SaveKeys::runHealth, c.saved);
    Player* p = MakeHero();
    EXPECT_EQ(health(p).maxHealth(), 100);
    EXPECT_EQ(health(p).currentHealth(), c.expected);
    EXPECT_EQ(defence(p).currentDefence(), 2);
    EXPECT_FALSE(defence(p).fullDefence);
    engine::Object::Destroy(p->gameObject());
    // MakeHero builds a new stats manager each time, so the old one has to go along with the hero.
    engine::Object::Destroy(PlayerStatsManager::instance->gameObject());
    h.Step();
  }
}

// 100 - 130 gives a total of -30, which the hero holds as a maximum of 0.
TEST_F(PlayerTest, ANegativeTotalMaxHealthLeavesBothMaximumAndHealthAtZero) {
  Player* p = MakeHero(-130);
  EXPECT_EQ(health(p).maxHealth(), 0);
  EXPECT_EQ(health(p).currentHealth(), 0);
}

// The expected health is health * newMax / oldMax rounded down: 33 * 110 / 100 = 36.3 gives 36,
// and 95 * 90 / 100 = 85.5 gives 85. Where the new maximum is negative, both values end at 0.
TEST_F(PlayerTest, AMaxHealthChangeKeepsTheHealthFractionInExactIntegerArithmetic) {
  struct Case {
    int health, oldMax, newMax, expected;
  };
  // The worked examples, unchanged maxima (single-precision c / M * m loses a point on these, and
  // kills the hero at 1 of 41), and a doubling.
  for (Case c :
       {Case{50, 100, 120, 60}, Case{33, 100, 110, 36}, Case{95, 100, 90, 85}, Case{13, 22, 22, 13}, Case{7, 23, 23, 7},
        Case{1, 41, 41, 1}, Case{7, 23, 46, 14}, Case{0, 100, 150, 0}, Case{60, 100, -5, 0}}) {
    SCOPED_TRACE(std::to_string(c.health) + "/" + std::to_string(c.oldMax) + " -> " + std::to_string(c.newMax));
    DataManager::DeleteAll();
    DataManager::SetInt(SaveKeys::runHealth, c.health);
    // The old maximum is reached through the permanent bonus over the base of 100, so a maximum of
    // 22 needs -78. The run upgrade then supplies the difference to the new one.
    Player* p = MakeHero(c.oldMax - 100);
    stats().UpgradeMaxHealth(false, c.newMax - c.oldMax);
    EXPECT_EQ(health(p).maxHealth(), std::max(0, c.newMax));
    EXPECT_EQ(health(p).currentHealth(), c.expected);
    engine::Object::Destroy(p->gameObject());
    engine::Object::Destroy(PlayerStatsManager::instance->gameObject());
    h.Step();
  }
}

TEST_F(PlayerTest, AnUnchangedMaximumStillSetsTheHealthAgainWithItsNotifications) {
  DataManager::SetInt(SaveKeys::runHealth, 70);
  Player* p = MakeHero();
  std::vector<std::string> heard;
  engine::testing::Listen<int> changed(health(p).HealthChanged,
                                       [&](int v) { heard.push_back("health " + std::to_string(v)); });
  engine::testing::Listen<int> hit(health(p).DamageReceived,
                                   [&](int v) { heard.push_back("damage " + std::to_string(v)); });
  const size_t haptics = HeroTest::Haptics();
  // There is no run bonus to clear, but the unchanged maximum is still announced. The hero sets
  // its 70 again, which sends a health change, then a damage of 0, and one haptic.
  stats().ClearRun();
  EXPECT_EQ(heard, (std::vector<std::string>{"health 70", "damage 0"}));
  EXPECT_EQ(HeroTest::Haptics(), haptics + 1);
}

// The stat total replaces the current value instead of adding to it: 2 + 3 = 5, with the turn's 30
// gone. Then 5 - 20 = -15 is held as 0.
TEST_F(PlayerTest, DefenceFollowsTheStatReplacingWhatItHeldAndFlooredAtZero) {
  Player* p = MakeHero();
  defence(p).SetCurrentDefence(30);  // a defence turn's bonus
  stats().UpgradeDefence(false, 3);
  EXPECT_EQ(defence(p).currentDefence(), 5);
  stats().UpgradeDefence(false, -20);
  EXPECT_EQ(defence(p).currentDefence(), 0);
}

// The fraction is kept across heroes: 50 of 100 becomes 50 * 80 / 100 = 40.
TEST_F(PlayerTest, SelectingAnotherHeroRescalesTheHealthAndSetsTheDefence) {
  DataManager::SetInt(SaveKeys::runHealth, 50);
  Player* p = MakeHero();
  Game::PlayableCharactersManager::instance->SetCurrentCharacter(1);  // Archer: 80 / 12 / 1
  EXPECT_EQ(health(p).maxHealth(), 80);
  EXPECT_EQ(health(p).currentHealth(), 40);
  EXPECT_EQ(defence(p).currentDefence(), 1);
}

// The stats manager outlives the hero here, so upgrades still announce and must not reach the
// destroyed components.
TEST_F(PlayerTest, ADestroyedHeroNoLongerFollowsTheStats) {
  Player* p = MakeHero();
  engine::Object::Destroy(p->gameObject());
  h.Step();
  stats().UpgradeMaxHealth(false, 10);
  stats().UpgradeDefence(false, 1);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

// Adds the state and player managers. No hero exists when they are built, which the first
// announcement below relies on.
class PlayerManagerTest : public PlayerTest {
 protected:
  PlayerManagerTest() {
    Build(R"({"name": "Managers", "components": [{"type": "GameStateManager"}, {"type": "PlayerManager"}]})");
  }
  void Enter(GameState s) { Game::GameStateManager::instance->ChangeState(s); }
};

// Building a hero announces nothing by itself. Three Gameplay starts give exactly three entries:
// an empty one, then the same hero after the menu and after a game over.
TEST_F(PlayerManagerTest, EachGameplayStartFindsTheHeroAndAnnouncesIt) {
  std::vector<Player*> spawned;
  engine::testing::Listen<engine::Ref<Player>> l(Game::PlayerManager::NewPlayerSpawned,
                                                 [&](engine::Ref<Player> p) { spawned.push_back(p.get()); });
  Enter(GameState::Gameplay);  // no hero yet: announced empty
  Player* p = MakeHero();
  Enter(GameState::MainMenu);
  Enter(GameState::Gameplay);
  Enter(GameState::GameOver);
  Enter(GameState::Gameplay);
  EXPECT_EQ(spawned, (std::vector<Player*>{nullptr, p, p}));
  EXPECT_EQ(Game::PlayerManager::instance->GetPlayer().get(), p);

  engine::Object::Destroy(p->gameObject());  // the level goes: the handle reads empty
  h.Step();
  EXPECT_FALSE(Game::PlayerManager::instance->GetPlayer());
  // Reading through the empty handle throws instead of touching the destroyed hero.
  EXPECT_THROW(Game::PlayerManager::instance->GetPlayer()->arrowPivot, engine::MissingReference);
}

}  // namespace
