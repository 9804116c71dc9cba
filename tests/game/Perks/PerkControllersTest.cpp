/*
 * Plays perk effects on one hero and checks the numbers they give. A test lists the perks it wants
 * with Own, hands them to the perk manager with TakeOwned, and then sets the hero's health,
 * changes the mode or raises the static game events itself, so no real fight has to run. The
 * controllers answer through shared state: run bonuses in the player stats, status effects on the
 * hero, and saved records that let a bonus be taken off after a restart. Own must come before
 * TakeOwned, which keeps pointers into the fixture's list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/Combat/Managers/PlayerDefenceManager.h"
#include "game/Defence/Defence.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Health/Health.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/StatusEffects/DodgeEffect.h"
#include "game/StatusEffects/ImmunityEffect.h"
#include "game/Turn/Managers/TurnQueue.h"
#include "game/Utils/DataManager.h"
#include "tests/game/GameTest.h"

namespace {

using Game::GameMode;
using Game::PerkEffectType;
using Game::TurnStep;

constexpr const char* kControllers = R"({"name": "PerkControllers", "components": [
  {"type": "DefenceForDamagePerkController"}, {"type": "DefenceForHPLostPerkController"},
  {"type": "LowHpBoostPerkController"}, {"type": "DodgeAnyHitPerkController"}, {"type": "DodgeFirstHitPerkController"},
  {"type": "HealAfterCombatPerkController"}, {"type": "HealAfterNoAttackPerkController"},
  {"type": "HealEveryTurnPerkController"}, {"type": "ImmuneExeryXHitsPerkController"},
  {"type": "ImmuneFirstTurnsPerkController"}, {"type": "ReflectDamagePerkController"}]})";

// The managers the controllers meet, the eleven controllers, and the hero (roster LevelHeroes:
// Knight 100 / 10 / 2, with 18 permanent defence bought: permanent defence 20, damage 10), in
// gameplay and on the map.
class PerkControllersTest : public GameTest::Fixture {
 public:
  PerkControllersTest() {
    h.UseContent(GameTest::ContentRoot() + "/levels");
    Build(R"({"name": "Managers", "components": [{"type": "GameStateManager"}, {"type": "ArenaModeManager"},
      {"type": "GameModeManager"}, {"type": "PerkManager"}]})");
    Build(R"({"name": "UI", "components": [{"type": "Canvas"}, {"type": "MenuManager"}],
      "children": [{"name": "Adventure", "components": [{"type": "RectTransform"}, {"type": "AdventurePanel"}]}]})");
    BuildFeedbackAndHeroStats("LevelHeroes");
    stats().UpgradeDefence(true, 18);
    // The controllers exist before the hero and before the change to Gameplay, so they are already
    // listening when the hero is announced.
    controllers = Build(kControllers);
    hero = Build(R"({"name": "Hero", "components": [{"type": "Health"}, {"type": "Defence"}, {"type": "Player"}]})");
    Game::GameStateManager::instance->ChangeState(Game::GameState::Gameplay);
    h.Step();
  }
  // The generator is shared by the whole process, so it is set to a known seed and draws made here
  // do not change what later tests roll.
  ~PerkControllersTest() override { engine::Random::Seed(12345); }
  void TearDown() override { EXPECT_EQ(h.errors(), 0) << h.LogText(); }

  Game::PlayerStatsManager& stats() { return *Game::PlayerStatsManager::instance; }
  Game::Health& health() { return *hero->GetComponent<Game::Health>(); }
  void Own(PerkEffectType type, float value) {
    perks.push_back({});
    perks.back().effectType = type;
    perks.back().value = value;
  }
  void TakeOwned() {
    // These pointers lead into perks; a later Own could make the vector move its elements and
    // leave them dangling.
    for (const Game::PerkConfig& p : perks) Game::PerkManager::instance->perksOwned.push_back(&p);
  }
  void Mode(GameMode mode) { Game::GameModeManager::instance->ChangeGameMode(mode); }
  void TurnStart() { Game::TurnQueue::TurnStepChanged.Raise(TurnStep::TurnStart); }
  void HitHeroTo(int value) { health().SetCurrentHealth(value); }
  Game::Enemy& Enemy(int damage) {
    // The damage goes into the enemy's inline config and may be negative; the 50 health is the
    // number the reflect cases subtract from.
    Game::Enemy* e = BuildComponent<Game::Enemy>(R"({"name": "Enemy", "components": [{"type": "Health"},
      {"type": "Defence"}, {"type": "MeleeEnemy", "fields": {"enemyConfig": {"maxHealth": 50, "damage": )" +
                                                 std::to_string(damage) + "}}}]}");
    return *e;
  }
  int EnemyHealth(Game::Enemy& e) { return e.GetComponent<Game::Health>()->currentHealth(); }
  template <typename T>
  T* Effect() {
    return hero->GetComponent<T>();
  }

  std::vector<Game::PerkConfig> perks = std::vector<Game::PerkConfig>();
  engine::GameObject* controllers = nullptr;
  engine::GameObject* hero = nullptr;
};

TEST_F(PerkControllersTest, EachEventDrivenPerkGivesItsNumber) {
  struct Case {
    std::string what;
    PerkEffectType type;
    float value;
    std::function<int(PerkControllersTest&)> play;  // the number the perk gave
    int expected;
  };
  auto healFrom = [](int maxHealth, std::function<void(PerkControllersTest&)> moment) {
    return [=](PerkControllersTest& t) {
      // Moves the maximum by its difference from the current value, so the result does not depend
      // on earlier cases: from 100, a maximum of 90 needs -10. Starting at 10 health then leaves
      // room for the whole heal.
      t.stats().UpgradeMaxHealth(false, maxHealth - t.stats().GetMaxHealth());
      t.health().SetCurrentHealth(10);
      moment(t);
      return t.health().currentHealth() - 10;
    };
  };
  auto won = [](PerkControllersTest&) { Game::EnemiesManager::CombatWon.Raise({}); };
  auto defended = [](PerkControllersTest&) { Game::PlayerDefenceManager::PlayerDefenceStarted.Raise(3); };
  auto turn = [](PerkControllersTest& t) { t.TurnStart(); };
  auto reflect = [](int damage, bool fullDefence) {
    return [=](PerkControllersTest& t) {
      Game::Enemy& e = t.Enemy(damage);
      t.hero->GetComponent<Game::Defence>()->fullDefence = fullDefence;
      Game::Enemy::EnemyAttacked.Raise(&e, 0);
      Game::Enemy::EnemyAttacked.Raise(&e, 0);
      return 50 - t.EnemyHealth(e);
    };
  };
  auto absorbedAfterStarts = [](int starts) {
    return [=](PerkControllersTest& t) {
      t.Mode(GameMode::Combat);
      for (int i = 0; i < starts; ++i) Game::Enemy::EnemyAttackStarted.Raise(nullptr, 0);
      auto* immunity = t.Effect<Game::ImmunityEffect>();
      return immunity ? immunity->hitsRemaining : 0;
    };
  };
  auto absorbedAtTurns = [](int fights) {
    return [=](PerkControllersTest& t) {
      for (int f = 0; f < fights; ++f) {
        // Each fight has two turn starts, but only the first may grant: 2 fights × 2 hits = 4,
        // where granting at both would give 8. Going to Story ends the fight, so the next Combat
        // counts as a new one.
        t.Mode(GameMode::Combat);
        t.TurnStart();
        t.TurnStart();
        t.Mode(GameMode::Story);
      }
      auto* immunity = t.Effect<Game::ImmunityEffect>();
      return immunity ? immunity->hitsRemaining : 0;
    };
  };
  // Dodges granted over two turns of three enemy attack starts each, the dodge used at once.
  auto dodgesGranted = [](bool atAttackStart) {
    return [=](PerkControllersTest& t) {
      int granted = 0;
      for (int turnNo = 0; turnNo < 2; ++turnNo) {
        t.TurnStart();
        for (int start = 0; start < 3; ++start) {
          if (atAttackStart) Game::Enemy::EnemyAttackStarted.Raise(nullptr, 0);
          // Using up the dodge at once exposes a second grant in the same turn: one at each attack
          // start would give 6 instead of 2. With atAttackStart false no attack start is raised,
          // so the dodge must come from the turn start alone.
          if (auto* dodge = t.Effect<Game::DodgeEffect>(); dodge && dodge->dodgesLeft == 1) {
            ++granted;
            dodge->dodgesLeft = 0;
          }
        }
      }
      return granted;
    };
  };
  // Halves go to the even number: 0.25 × 90 = 22.5 gives 22 and 0.25 × 110 = 27.5 gives 28.
  // Reflected damage of 2.5 gives 2 and 3.5 gives 4, each doubled by the two attacks, and an
  // immunity value of 0.5 gives 0. A dodge chance of 1.5 lies above 1, so the count does not hang
  // on the random draws.
  const std::vector<Case> cases{
      {"heal after a won fight, max 90", PerkEffectType::HP_AFTER_COMBAT, 0.25f, healFrom(90, won), 22},
      {"heal after a won fight, max 110", PerkEffectType::HP_AFTER_COMBAT, 0.25f, healFrom(110, won), 28},
      {"no perk heals nothing", PerkEffectType::HP_PER_TURN, 0.0f, healFrom(90, won), 0},
      {"heal on a defence turn", PerkEffectType::HP_NO_ATTACK, 0.25f, healFrom(90, defended), 22},
      {"heal at a turn start", PerkEffectType::HP_PER_TURN, 0.25f, healFrom(110, turn), 28},
      {"reflect, damage 5, twice", PerkEffectType::DEF_GEM_REFLECT, 0.5f, reflect(5, true), 4},
      {"reflect, damage 7, twice", PerkEffectType::DEF_GEM_REFLECT, 0.5f, reflect(7, true), 8},
      {"no reflect outside a defence turn", PerkEffectType::DEF_GEM_REFLECT, 0.5f, reflect(7, false), 0},
      {"reflect never heals an enemy", PerkEffectType::DEF_GEM_REFLECT, 0.5f, reflect(-6, true), 0},
      {"an absorbed hit every fourth start", PerkEffectType::IMMUNE_X_HIT, 1.0f, absorbedAfterStarts(12), 3},
      {"every fourth start, value rounding to 0", PerkEffectType::IMMUNE_X_HIT, 0.5f, absorbedAfterStarts(12), 0},
      {"absorbed hits at the first turn of each fight", PerkEffectType::IMMUNE_TURN, 2.0f, absorbedAtTurns(2), 4},
      {"one dodge per turn at the first attack start", PerkEffectType::DODGE_CHANCE, 1.5f, dodgesGranted(true), 2},
      {"no dodge at a chance of 0", PerkEffectType::DODGE_CHANCE, 0.0f, dodgesGranted(true), 0},
      {"a dodge at each turn start", PerkEffectType::DODGE_FIRST_HIT, 1.5f, dodgesGranted(false), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PerkControllersTest& t = *this;
    Game::PerkManager::instance->perksOwned.clear();
    perks.clear();
    Own(c.type, c.value);
    TakeOwned();
    // Effects outlive the case that granted them, and their counters would add to the next one's
    // number. The casts give both pointers a common type for the list, and the step below
    // completes the destruction.
    for (auto* effect : {static_cast<engine::Component*>(Effect<Game::DodgeEffect>()),
                         static_cast<engine::Component*>(Effect<Game::ImmunityEffect>())}) {
      if (effect) engine::Object::Destroy(effect);
    }
    h.Step();
    EXPECT_EQ(c.play(t), c.expected);
  }
}

TEST_F(PerkControllersTest, DefenceForDamageGrowsWithEachHitOfAFightAndGoesAtTheModeChange) {
  Own(PerkEffectType::DEF_FOR_DAMAGE, 0.1f);
  TakeOwned();
  HitHeroTo(90);  // on the map: nothing
  EXPECT_EQ(stats().defenceRunBonus(), 0);
  Mode(GameMode::Combat);
  // Each of the three losses adds 0.1 × 20 permanent defence = 2, which makes 6, and 26 together
  // with the permanent 20.
  for (int hp : {80, 70, 70, 60}) HitHeroTo(hp);  // the 70 again loses nothing
  EXPECT_EQ(stats().defenceRunBonus(), 6);
  EXPECT_EQ(hero->GetComponent<Game::Defence>()->currentDefence(), 26);
  Mode(GameMode::Story);
  EXPECT_EQ(stats().defenceRunBonus(), 0);
}

TEST_F(PerkControllersTest, DefenceForLostHealthFollowsTheShareLost) {
  Own(PerkEffectType::DEF_FOR_LOST_HP, 1.0f);
  TakeOwned();
  struct Step {
    int health;
    int runDefence;
  };
  // Losing 40 or 70 of 100 health gives 1 point and losing 90 gives 2; healing to 100 or 99 leaves
  // the 2 in place until the mode changes.
  for (Step s : std::vector<Step>{{60, 1}, {30, 1}, {10, 2}, {100, 2}, {99, 2}}) {
    SCOPED_TRACE(s.health);
    HitHeroTo(s.health);
    EXPECT_EQ(stats().defenceRunBonus(), s.runDefence);
  }
  Mode(GameMode::Combat);
  EXPECT_EQ(stats().defenceRunBonus(), 0);
}

TEST_F(PerkControllersTest, LowHealthBoostHoldsWhileHealthIsBelowHalf) {
  Own(PerkEffectType::ATK_LOW_HP_BOOST, 0.5f);
  TakeOwned();
  struct Step {
    int health;
    int runDamage;
  };
  // The edge is strict: 50 of 100 gives nothing, while 49 gives 0.5 × 10 damage = 5. At 10 health
  // the boost is still 5, not added a second time, and back at 50 it ends.
  for (Step s : std::vector<Step>{{50, 0}, {49, 5}, {10, 5}, {50, 0}}) {
    SCOPED_TRACE(s.health);
    HitHeroTo(s.health);
    EXPECT_EQ(stats().damageRunBonus(), s.runDamage);
  }
  // The health is at 50, so no boost is in force; the next one is worked out from the new damage,
  // 0.5 × 20 = 10.
  stats().UpgradeDamage(true, 10);  // permanent damage 20 from now on
  HitHeroTo(40);
  EXPECT_EQ(stats().damageRunBonus(), 10);
}

TEST_F(PerkControllersTest, AHeroWithoutHealthIsNeitherLowNorHurt) {
  Own(PerkEffectType::ATK_LOW_HP_BOOST, 0.5f);
  Own(PerkEffectType::DEF_FOR_LOST_HP, 1.0f);
  TakeOwned();
  // A maximum of 0 leaves no share of health to work out, and 0 of 0 must count neither as below
  // half nor as lost.
  health().SetMaxHealth(0);
  HitHeroTo(0);
  EXPECT_EQ(stats().damageRunBonus(), 0);
  EXPECT_EQ(stats().defenceRunBonus(), 0);
}

TEST_F(PerkControllersTest, ATemporaryBonusIsRemovedWhenTheHeroIsAnnouncedAgain) {
  Own(PerkEffectType::ATK_LOW_HP_BOOST, 0.5f);
  Own(PerkEffectType::DEF_FOR_LOST_HP, 1.0f);
  TakeOwned();
  HitHeroTo(10);
  EXPECT_EQ(stats().damageRunBonus(), 5);
  EXPECT_EQ(stats().defenceRunBonus(), 2);
  Game::GameStateManager::instance->ChangeState(Game::GameState::MainMenu);
  Game::GameStateManager::instance->ChangeState(Game::GameState::Gameplay);  // the same hero, found again
  // The health is still 10, yet the boost does not return with the announcement; it waits for the
  // next health change.
  EXPECT_EQ(stats().damageRunBonus(), 0);
  EXPECT_EQ(stats().defenceRunBonus(), 0);
  HitHeroTo(9);  // the hero is followed once, and the boost comes back
  EXPECT_EQ(stats().damageRunBonus(), 5);
}

TEST_F(PerkControllersTest, AClearedRunLeavesNoNegativeStatBehind) {
  Own(PerkEffectType::DEF_FOR_DAMAGE, 0.1f);
  Own(PerkEffectType::ATK_LOW_HP_BOOST, 0.5f);
  TakeOwned();
  Mode(GameMode::Combat);
  // One loss of 80 counts as one hit, so the defence bonus is 2 whatever its size; being below
  // half health adds the 5 damage.
  HitHeroTo(20);  // a lost fight: the mode stays Combat
  EXPECT_EQ(stats().defenceRunBonus(), 2);
  EXPECT_EQ(stats().damageRunBonus(), 5);
  // The stats lose their run part here while the perks' bonuses of 2 and 5 are in force;
  // subtracting those again afterwards would give -2 and -5.
  stats().ClearRun();
  Game::GameStateManager::instance->ChangeState(Game::GameState::GameOver);
  Game::GameStateManager::instance->ChangeState(Game::GameState::Gameplay);  // back to Story, hero announced
  EXPECT_EQ(stats().defenceRunBonus(), 0);
  EXPECT_EQ(stats().damageRunBonus(), 0);
  EXPECT_EQ(Game::DataManager::GetInt(Game::SaveKeys::statsDefenceRun, -1), 0);
}

TEST_F(PerkControllersTest, ABonusInForceWhenTheGameStopsIsTakenOffAtTheNextStart) {
  Own(PerkEffectType::DEF_FOR_DAMAGE, 0.1f);
  TakeOwned();
  Mode(GameMode::Combat);
  HitHeroTo(80);
  HitHeroTo(60);
  // What a killed process leaves: the run stat with the bonus, and the controller's own record.
  using Game::DataManager;
  using Game::SaveKeys;
  // Two hits at 2 each: the stat is saved with the bonus in it, and the separate record says how
  // much of it belongs to the perk.
  EXPECT_EQ(DataManager::GetInt(SaveKeys::statsDefenceRun, 0), 4);
  EXPECT_EQ(DataManager::GetInt(SaveKeys::PerkBonusAppliedKey("DefenceForDamage"), 0), 4);
  // The next start: a fresh stats manager reads the saved 4; fresh controllers take it off.
  engine::Object::Destroy(controllers);
  engine::Object::Destroy(Game::PlayerStatsManager::instance->gameObject());
  // The old objects must be gone before the saves are written back, since the controllers change
  // those saves as they go.
  h.Step();
  DataManager::SetInt(SaveKeys::statsDefenceRun, 4);  // the controllers' disabling took it off; put it back
  DataManager::SetInt(SaveKeys::PerkBonusAppliedKey("DefenceForDamage"), 4);
  Build(R"({"name": "Stats2", "components": [{"type": "PlayableCharactersManager", "fields": {"config": "LevelHeroes"}},
    {"type": "PlayerStatsManager"}]})");
  // Shows that the new stats manager started from the saved 4, so the 0 below is the work of the
  // new controllers.
  ASSERT_EQ(stats().defenceRunBonus(), 4);
  Build(kControllers);
  EXPECT_EQ(stats().defenceRunBonus(), 0);
  EXPECT_EQ(DataManager::GetInt(SaveKeys::statsDefenceRun, -1), 0);
  EXPECT_EQ(DataManager::GetInt(SaveKeys::PerkBonusAppliedKey("DefenceForDamage"), -1), 0);
}

}  // namespace
