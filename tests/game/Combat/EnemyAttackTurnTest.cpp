// The enemies' turn: the living enemies of the wave attack the hero one after another, the turn
// stops early once the hero is dead, and after delayAfterEnemyAttacks it moves on to the status
// effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/MeleeEnemy.h"
#include "game/Turn/TurnStep.h"
#include "tests/game/StatusEffects/FightWorld.h"

namespace {

using engine::testing::Listen;
using Game::Enemy;
using Game::TurnStep;

constexpr float kDelta = 0.01f;
constexpr float kAfterAttacks = 0.4f;  // TestTurns' delayAfterEnemyAttacks
// The wait for the last attack to end and the wait after it may each end a frame late.
constexpr float kTol = 2.5f * kDelta;

class EnemyAttackTurn : public FightWorld::Fixture {
 protected:
  static float Now() { return engine::Time::time(); }

  // Runs the turn ring on to EnemyAttack (from a fresh queue or from where the last enemies' turn
  // left it) and the enemies' turn to its end: the step after EnemyAttack has been announced.
  void RunTurn() {
    movedOnAt = -1.0f;
    do queue().NextStep();
    while (queue().CurrentStep() != TurnStep::EnemyAttack);
    ASSERT_TRUE(h.RunUntil([&] { return movedOnAt >= 0.0f; }, 2000, kDelta)) << "the turn never moved on";
  }

  // The enemies whose hits started and landed, in order.
  std::vector<Enemy*> starts, landings;
  std::vector<int> received;
  float movedOnAt = -1.0f;
  Listen<Enemy*, int> started{Enemy::EnemyAttackStarted, [this](Enemy* e, int) { starts.push_back(e); }};
  Listen<Enemy*, int> attacked{Enemy::EnemyAttacked, [this](Enemy* e, int) { landings.push_back(e); }};
  Listen<int> damage{heroHealth().DamageReceived, [this](int d) { received.push_back(d); }};
  Listen<TurnStep> steps{Game::TurnQueue::TurnStepChanged, [this](TurnStep s) {
                           if (s == TurnStep::PostAttacksSpecialEffect && movedOnAt < 0.0f) movedOnAt = Now();
                         }};
};

TEST_F(EnemyAttackTurn, TheLivingEnemiesAttackOneAfterAnotherInWaveOrderAndADeadOneIsSkipped) {
  // The second enemy is dead before the turn, or killed during the first one's attack (as the
  // reflect perk does): either way it is skipped when its place comes.
  for (bool killedDuringTheTurn : {false, true}) {
    SCOPED_TRACE(killedDuringTheTurn ? "killed during the turn" : "dead before the turn");
    Enemy& first = Melee(2, 20, 5, 2);
    Enemy& second = Ranged(3, 20, 5, 2);
    Enemy& third = Ranged(4, 20, 5, 2);
    if (!killedDuringTheTurn) second.health().SetCurrentHealth(0);
    Listen<Enemy*, int> reflect{Enemy::EnemyAttacked, [&](Enemy* e, int) {
                                  if (killedDuringTheTurn && e == &first) second.health().SetCurrentHealth(0);
                                }};
    heroHealth().SetCurrentHealth(100);
    starts.clear();
    landings.clear();
    RunTurn();
    // Each attack runs whole before the next starts: the first's two hits start and land, then the
    // third's.
    EXPECT_EQ(starts, (std::vector<Enemy*>{&first, &first, &third, &third}));
    EXPECT_EQ(landings, (std::vector<Enemy*>{&first, &first, &third, &third}));
    EXPECT_EQ(heroHealth().currentHealth(), 80);
    wave().clear();
  }
}

TEST_F(EnemyAttackTurn, OnceTheHeroIsDeadNoFurtherEnemyAttacksButTheAttackUnderWayLandsAllItsHits) {
  struct Case {
    const char* name;
    int hits, heroHealth;
    std::vector<int> received;
  };
  for (const Case& c :
       {Case{"dies to the only hit", 1, 10, {20}}, Case{"dies at the second of three hits", 3, 30, {20, 20, 20}}}) {
    SCOPED_TRACE(c.name);
    auto& first = static_cast<Game::MeleeEnemy&>(Melee(2, 20, 20, c.hits));
    Enemy& second = Melee(3, 20, 20);
    float firstBack = -1.0f;
    Listen<> back{first.WalkEnded, [&] { firstBack = Now(); }};
    heroHealth().SetCurrentHealth(c.heroHealth);
    starts.clear();
    landings.clear();
    received.clear();
    RunTurn();
    EXPECT_EQ(landings, std::vector<Enemy*>(c.hits, &first)) << "every hit of the first enemy lands";
    EXPECT_EQ(received, c.received);
    EXPECT_EQ(heroHealth().currentHealth(), 0);
    EXPECT_EQ(std::count(starts.begin(), starts.end(), &second), 0) << "the second enemy does not attack";
    EXPECT_NEAR(movedOnAt - firstBack, kAfterAttacks, kTol) << "on to the status effects after the usual wait";
    heroHealth().SetCurrentHealth(100);
    wave().clear();
  }
}

TEST_F(EnemyAttackTurn, AnEmptyWaveOnlyWaitsAndMovesOn) {
  const float t0 = Now();
  RunTurn();
  EXPECT_NEAR(movedOnAt - t0, kAfterAttacks, kTol);
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(heroHealth().currentHealth(), 100);
}

}  // namespace
