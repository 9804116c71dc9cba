// The hero's attack turn driven at the PlayerAttack step: the shot loop and its damage, the
// target choice, melee swings, the chain, area and damage-over-time attacks, and the timing of
// arrows, the finish and the particles' return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "game/Combat/Views/ArrowEffects.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/Gems/Config/GemEffectConfig.h"
#include "game/Perks/PerkEffectType.h"
#include "game/Player/Config/PlayerConfig.h"
#include "game/StatusEffects/DOTEffect.h"
#include "game/StatusEffects/DamageBuffEffect.h"
#include "game/StatusEffects/FireDOTEffect.h"
#include "tests/game/Combat/AttackWorld.h"

namespace {

using AttackWorld::kFrame;
using engine::Vector3;
using Game::Enemy;
using Game::PerkEffectType;
using Game::PlayerAttackManager;
using Game::TurnStep;

// What the five notifications of the attack turn carried, with the game time of each.
struct Trace {
  struct Shot {
    Enemy* target;
    int damage;
    float time;
  };
  std::vector<Shot> shots;         // PlayerAttackStarted
  std::vector<std::string> order;  // every notification by name, and the EnemyAttack step
  std::vector<float> meleeHits;    // MeleeHit times
  std::vector<int> crits;          // CriticalHit's final damage
  std::vector<int> healthAtCrit;   // the target's health when CriticalHit is raised
  std::vector<Vector3> heroAtEnd;  // the hero's position at AttackSequenceEnded
  float ended = -1, nextStep = -1;
  engine::GameObject* hero;

  explicit Trace(engine::GameObject* heroObject) : hero(heroObject) {}

  engine::testing::Listen<int> started{PlayerAttackManager::AttackSequenceStarted,
                                       [this](int n) { order.push_back("Started " + std::to_string(n)); }};
  engine::testing::Listen<Enemy*, int> shot{PlayerAttackManager::PlayerAttackStarted, [this](Enemy* e, int d) {
                                              shots.push_back({e, d, engine::Time::time()});
                                              order.push_back("Shot");
                                            }};
  engine::testing::Listen<> melee{PlayerAttackManager::MeleeHit, [this] {
                                    meleeHits.push_back(engine::Time::time());
                                    order.push_back("MeleeHit");
                                  }};
  engine::testing::Listen<Enemy*, int> crit{PlayerAttackManager::CriticalHit, [this](Enemy* e, int d) {
                                              crits.push_back(d);
                                              healthAtCrit.push_back(e->health().currentHealth());
                                            }};
  engine::testing::Listen<> end{PlayerAttackManager::AttackSequenceEnded, [this] {
                                  ended = engine::Time::time();
                                  heroAtEnd.push_back(hero->transform()->position());
                                  order.push_back("Ended");
                                }};
  engine::testing::Listen<TurnStep> step{Game::TurnQueue::TurnStepChanged, [this](TurnStep s) {
                                           if (s != TurnStep::EnemyAttack) return;
                                           nextStep = engine::Time::time();
                                           order.push_back("EnemyAttack");
                                         }};

  std::vector<int> Damages() const {
    std::vector<int> out;
    for (const Shot& s : shots) out.push_back(s.damage);
    return out;
  }
  std::vector<Enemy*> Targets() const {
    std::vector<Enemy*> out;
    for (const Shot& s : shots) out.push_back(s.target);
    return out;
  }
};

// The game times at which an enemy's health dropped, and the value after each drop.
struct Drops {
  std::vector<float> times;
  std::vector<int> values;
  Game::Health* health;
  engine::EventToken token;
  explicit Drops(Enemy& e) : health(&e.health()) {
    token = health->HealthChanged.Join([this](int v) {
      times.push_back(engine::Time::time());
      values.push_back(v);
    });
  }
  ~Drops() { health->HealthChanged.Leave(token); }
};

class PlayerAttack : public AttackWorld::Fixture {
 protected:
  void UseMeleeHero() { Game::PlayableCharactersManager::instance->SetCurrentCharacter(1); }
  Game::PlayerConfig& config() { return Asset<Game::PlayerConfig>("AttackPlayerConfig"); }
};

// ---- plain attack, damage terms and turn count ----

TEST_F(PlayerAttack, PlainShotsFollowTheWorkedExampleWithTheThirdTurnTermAndTheCriticalRoll) {
  // GetDamage 10, permanent 8, multiplier 1.5; ATK_PER_GEM 0.25, ATK_X_TURNS 0.5, ATK_NO_AOE_DOT 0.1,
  // DEF_IGNORE 0.25; target defence 5 (3.75 -> 4). Shot i: 15 + 2i + 1, plus 4 every third turn.
  SetDamage(10, 8);
  Asset<Game::AttackGemEffectConfig>("AttackPlainEffect").damageMultiplier = 1.5f;
  OwnPerk(PerkEffectType::ATK_PER_GEM, 0.25f);
  OwnPerk(PerkEffectType::ATK_X_TURNS, 0.5f);
  OwnPerk(PerkEffectType::ATK_NO_AOE_DOT, 0.1f);
  OwnPerk(PerkEffectType::DEF_IGNORE, 0.25f);
  Game::PerkConfig& critChance = OwnPerk(PerkEffectType::CRIT_CHANCE, 0);
  Enemy& target = AddEnemy({3, 0, 0}, 10000, 5);

  const std::vector<int> plain{16, 18, 20}, third{20, 22, 24};
  struct Turn {
    const char* gem;
    bool critical;
    std::vector<int> damages;
  };
  // Turn 1 heals; turn 3 is the second attack and still gets the third-turn term. The mode
  // changes after turn 7, so the count starts again: the term comes back at the third turn after.
  const std::vector<Turn> turns{{"AttackHealGem", false, {}},     {"AttackPlainGem", false, plain},
                                {"AttackPlainGem", false, third}, {"AttackPlainGem", false, plain},
                                {"AttackPlainGem", false, plain}, {"AttackPlainGem", true, third},
                                {"AttackPlainGem", false, plain}, {"AttackPlainGem", false, plain},
                                {"AttackPlainGem", false, plain}, {"AttackPlainGem", false, third}};
  for (size_t n = 0; n < turns.size(); ++n) {
    SCOPED_TRACE(testing::Message() << "turn " << n + 1);
    if (n == 7) {
      Game::GameModeManager::GameModeChanged.Raise(Game::GameMode::Story);
      EXPECT_EQ(attack().turnCount(), 0);
    }
    critChance.value = turns[n].critical ? 2.0f : 0.0f;
    Trace trace(hero);
    Drops drops(target);
    const int before = target.health().currentHealth();
    PlayTurn(turns[n].gem, 3);
    EXPECT_EQ(trace.Damages(), turns[n].damages);
    if (turns[n].damages.empty()) continue;
    // Each shot loses the defence of 4 (20 of the example's 24), doubled on a critical hit, which
    // is announced while the target still has its health.
    std::vector<int> health, atCrit, crits;
    int left = before;
    for (int damage : turns[n].damages) {
      const int lost = (damage - 4) * (turns[n].critical ? 2 : 1);
      if (turns[n].critical) {
        atCrit.push_back(left);
        crits.push_back(lost);
      }
      health.push_back(left -= lost);
    }
    EXPECT_EQ(drops.values, health);
    EXPECT_EQ(trace.crits, crits);
    EXPECT_EQ(trace.healthAtCrit, atCrit);
    if (turns[n].damages == third) {
      EXPECT_EQ(drops.values[1] - drops.values[2], turns[n].critical ? 40 : 20) << "the worked example's shot";
    }
  }
  EXPECT_EQ(attack().turnCount(), 3);
}

// ---- target choice ----

TEST_F(PlayerAttack, TheNearestLivingEnemyIsShotAndTiesGoToTheFirstInListOrder) {
  AddEnemy({1, 0, 0}, 0);                   // dead and nearest
  Enemy& first = AddEnemy({0, -3, 0}, 50);  // 3 away, first of the two in the list
  AddEnemy({3, 0, 0}, 50);                  // 3 away
  AddEnemy({0.5f, 0, -0.5f}, 0);            // dead
  Trace trace(hero);
  PlayTurn("AttackPlainGem", 2);
  EXPECT_EQ(trace.Targets(), (std::vector<Enemy*>{&first, &first}));
}

TEST_F(PlayerAttack, WithoutALivingEnemyOrAnAttackKindNoShotIsFiredButTheTurnFinishesOnce) {
  struct Case {
    const char* gem;
    int health;
  };
  for (Case c : {Case{"AttackPlainGem", 0}, Case{"AttackChainGem", 0}, Case{"AttackOddGem", 50}}) {
    SCOPED_TRACE(c.gem);
    wave().clear();
    AddEnemy({2, 0, 0}, c.health);
    AddEnemy({4, 0, 0}, c.health);
    Trace trace(hero);
    PlayTurn(c.gem, 4);
    h.StepSeconds(3, kFrame);
    EXPECT_EQ(trace.order, (std::vector<std::string>{"Started 4", "Ended", "EnemyAttack"}));
    EXPECT_EQ(score(), 4) << "no point spent";
    EXPECT_EQ(Announced(TurnStep::EnemyAttack), 1);
    EXPECT_EQ(queue().CurrentStep(), TurnStep::EnemyAttack);
  }
}

// ---- melee ----

TEST_F(PlayerAttack, AMeleeHeroStopsWhenNoEnemyIsLeftAndJumpsBackBeforeTheTurnEnds) {
  UseMeleeHero();
  SetDamage(10, 10);
  Enemy& a = AddEnemy({3, 0, 0}, 5);
  Enemy& b = AddEnemy({6, 0, 0}, 5);
  Trace trace(hero);
  PlayTurn("AttackPlainGem", 5);
  EXPECT_EQ(trace.order,
            (std::vector<std::string>{"Started 5", "MeleeHit", "Shot", "MeleeHit", "Shot", "Ended", "EnemyAttack"}));
  EXPECT_EQ(trace.Targets(), (std::vector<Enemy*>{&a, &b}));
  EXPECT_EQ(a.health().currentHealth() + b.health().currentHealth(), 0);
  EXPECT_EQ(score(), 3) << "three points stay in the score";
  ASSERT_EQ(trace.heroAtEnd.size(), 1u);
  EXPECT_NEAR(Vector3::Distance(trace.heroAtEnd[0], Vector3{0, 0, 0}), 0, 1e-4f) << "back where it stood";
  // delayBetweenAttacks 0.1 after the last swing, delayAfterAttacks 0.2, delayAfterJumpBack 0.3,
  // then delayAfterPlayerAttacks 0.3.
  EXPECT_NEAR(trace.nextStep - trace.ended, 0.3f, 1.5f * kFrame);
}

TEST_F(PlayerAttack, AMeleeHeroSwingsAgainWithoutAJumpAndPicksTheEnemyNearestWhereItStands) {
  UseMeleeHero();
  SetDamage(10, 10);
  Enemy& a = AddEnemy({3, 0, 0}, 20);         // two swings
  Enemy& behind = AddEnemy({-4, 0, 0}, 20);   // 4 from the start, 6 from the landing point at 2
  Enemy& ahead = AddEnemy({5.5f, 0, 0}, 20);  // 5.5 from the start, 3.5 from there
  Trace trace(hero);
  Drops drops(a);
  const float start = Now();
  PlayTurn("AttackPlainGem", 3);
  EXPECT_EQ(trace.Targets(), (std::vector<Enemy*>{&a, &a, &ahead}));
  EXPECT_EQ(behind.health().currentHealth(), 20);
  // Swing i waits basicAttackTime 0.4 / arrowSpeedCurve(i) (4, 8, 5) before its hit, then 0.1;
  // a jump of 0.25 comes before the first swing and the third, not before the second. Each wait
  // may end up to a frame late.
  ASSERT_EQ(trace.meleeHits.size(), 3u);
  const float tolerance = 3.5f * kFrame;
  EXPECT_NEAR(trace.meleeHits[0] - start, 0.25f, tolerance);
  ASSERT_EQ(drops.times.size(), 2u);
  EXPECT_NEAR(drops.times[0] - trace.meleeHits[0], 0.1f, tolerance);
  EXPECT_NEAR(drops.times[1] - trace.meleeHits[1], 0.05f, tolerance);
  EXPECT_NEAR(trace.meleeHits[1] - trace.meleeHits[0], 0.1f + 0.1f, tolerance) << "no jump";
  EXPECT_NEAR(trace.meleeHits[2] - trace.meleeHits[1], 0.05f + 0.1f + 0.25f, tolerance) << "a jump";
}

// ---- chain ----

class ChainAttack : public PlayerAttack {
 protected:
  ChainAttack() {
    SetDamage(10, 8);
    OwnPerk(PerkEffectType::CHAIN_FIRST_ATK, 0.5f);
    OwnPerk(PerkEffectType::CHAIN_ATK_DEBUFF, -0.2f);
  }
  int ChainParticles() { return ActiveInPool("AttackChainParticle"); }
};

TEST_F(ChainAttack, TheWorkedExampleLandsItsJumpsAndEveryLandedEnemyStaysCountedByItsHealth) {
  Enemy& a = AddEnemy({3, 0, 0}, 30, 2, 10);
  Enemy& b = AddEnemy({5, 0, 0}, 12, 0);
  Enemy& c = AddEnemy({7, 0, 0}, 20, 3);
  Trace trace(hero);
  Drops atA(a), atB(b), atC(c);
  StartTurn("AttackChainGem", 1);
  ASSERT_TRUE(h.RunUntil([&] { return !atA.values.empty(); }, 1000, kFrame));

  EXPECT_EQ(trace.Damages(), (std::vector<int>{14}));
  EXPECT_EQ(a.health().currentHealth(), 18);
  EXPECT_EQ(a.enemyConfig.damage, 8);
  auto* buff = a.gameObject()->GetComponent<Game::DamageBuffEffect>();
  ASSERT_NE(buff, nullptr);
  EXPECT_FLOAT_EQ(buff->damageMultiplier, -0.2f);
  EXPECT_TRUE(buff->applied);
  EXPECT_EQ(buff->turnsRemaining, 1);
  // The first jump flies to C (the last living other than A) with 10 - A's defence 2.
  EXPECT_EQ(attack().PendingChainDamage(c), 8);
  EXPECT_EQ(ChainParticles(), 1);

  ASSERT_TRUE(h.RunUntil([&] { return !atC.values.empty(); }, 1000, kFrame));
  EXPECT_EQ(c.health().currentHealth(), 12);
  EXPECT_EQ(attack().PendingChainDamage(c), 0) << "a landed jump leaves the tally";
  EXPECT_EQ(attack().PendingChainDamage(b), 7) << "the second jump, 10 - C's defence 3, in flight";
  EXPECT_EQ(ChainParticles(), 1) << "the first jump returned its own particle";

  ASSERT_TRUE(h.RunUntil([&] { return !atB.values.empty(); }, 1000, kFrame));
  EXPECT_EQ(b.health().currentHealth(), 5);
  EXPECT_EQ(ChainParticles(), 0);
  EXPECT_NEAR(atC.times[0] - atA.times[0], 0.25f, 1.5f * kFrame);
  EXPECT_NEAR(atB.times[0] - atC.times[0], 0.25f, 1.5f * kFrame);
  for (Enemy* e : {&a, &b, &c}) {
    EXPECT_EQ(attack().PendingChainDamage(*e), 0);
    EXPECT_TRUE(attack().IsLiving(*e));
  }
  // B, with 5 health, is still a target once the others are gone.
  a.health().SetCurrentHealth(0);
  c.health().SetCurrentHealth(0);
  EXPECT_EQ(attack().GetClosestEnemy(), &b);
  RunToEnemyAttack();
  EXPECT_EQ(Announced(TurnStep::EnemyAttack), 1);
}

TEST_F(ChainAttack, JumpsInFlightCountAgainstTheirTargetInTheAliveTest) {
  // C (7 health) is the target of the first jump (8): while it flies, C counts as dead.
  AddEnemy({3, 0, 0}, 30, 2, 10);
  AddEnemy({5, 0, 0}, 12, 0);
  Enemy& c = AddEnemy({7, 0, 0}, 7, 0);
  Drops atC(c);
  StartTurn("AttackChainGem", 1);
  ASSERT_TRUE(h.RunUntil([&] { return attack().PendingChainDamage(c) > 0; }, 1000, kFrame));
  EXPECT_FALSE(attack().IsLiving(c));
  EXPECT_EQ(c.health().currentHealth(), 7);
  ASSERT_TRUE(h.RunUntil([&] { return !atC.values.empty(); }, 1000, kFrame));
  EXPECT_EQ(c.health().currentHealth(), 0);
  RunToEnemyAttack();
}

TEST_F(ChainAttack, EachJumpLandsOnItsOwnTimeAlsoAfterTheParticlesReturnAndANewAttackSpawnsAgain) {
  // Jumps of 4 s: the first attack's two chains are still flying when its hit particles go back
  // to the pool (2 s after NextStep), and the next attack spawns a chain particle while both fly.
  config().chainAttack.jumpTime = 4;
  Asset<Game::ChainAttackGemEffectConfig>("AttackChainEffect").jumpCount = 1;
  Enemy& a = AddEnemy({3, 0, 0}, 1000, 0, 10);
  Enemy& b = AddEnemy({8, 0, 0}, 1000, 0);
  Drops atA(a), atB(b);
  StartTurn("AttackChainGem", 2);
  RunToEnemyAttack();
  h.StepSeconds(2.05f, kFrame);
  EXPECT_EQ(ActiveInPool("AttackKindHitParticle"), 0) << "the hit particles went back";
  EXPECT_EQ(ChainParticles(), 2) << "both chains are still flying";
  EXPECT_TRUE(atB.times.empty());

  StartTurn("AttackChainGem", 1);
  ASSERT_TRUE(h.RunUntil([&] { return atB.times.size() == 3; }, 1000, kFrame));
  ASSERT_EQ(atA.times.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(atB.times[i] - atA.times[i], 4.0f, 1.5f * kFrame) << "jump " << i;
  }
  EXPECT_LT(atA.times[2], atB.times[0]) << "the new spawn came while the older jumps were flying";
  EXPECT_EQ(ChainParticles(), 0);
  EXPECT_EQ(b.health().currentHealth(), 1000 - 3 * 10);
}

TEST_F(ChainAttack, AChainThatLandsAfterTheWaveIsGoneTouchesNoEnemy) {
  Enemy& a = AddEnemy({3, 0, 0}, 30, 2, 10);
  AddEnemy({5, 0, 0}, 12, 0);
  Enemy& c = AddEnemy({7, 0, 0}, 20, 3);
  StartTurn("AttackChainGem", 1);
  ASSERT_TRUE(h.RunUntil([&] { return attack().PendingChainDamage(c) > 0; }, 1000, kFrame));
  ASSERT_EQ(a.health().currentHealth(), 18);
  for (const engine::Ref<Enemy>& e : wave()) engine::Object::Destroy(e->gameObject());
  wave().clear();
  h.StepSeconds(1, kFrame);
  EXPECT_EQ(ChainParticles(), 0) << "the jump returned its particle";
  RunToEnemyAttack();
}

// ---- area ----

TEST_F(PlayerAttack, AnAreaHitSplashesWithinRangeAndAKillAddsItsTruncatedBonusToLaterShots) {
  // GetDamage 10, permanent 8; splash (10 x 0.5) + (8 x 0.25) = 7 less the neighbour's defence;
  // kill bonus 0.35 x 8 = 2.8, truncated to 2. Range 2 around T at (3, 0, 0). A melee hero, so
  // that the second swing is chosen after the first one's hit.
  UseMeleeHero();
  SetDamage(10, 8);
  OwnPerk(PerkEffectType::AOE_ATK_BONUS, 0.25f);
  OwnPerk(PerkEffectType::AOE_DOTBONUS, 3);
  OwnPerk(PerkEffectType::AOE_KILL_BONUS, 0.35f);
  Enemy& t = AddEnemy({3, 0, 0}, 8);
  Enemy& dead = AddEnemy({3.5f, 0, 0}, 0);
  Enemy& n = AddEnemy({3, 1.5f, 0}, 30, 1);  // 1.5 from T; then the nearest to the landing point
  Enemy& edge = AddEnemy({3, -2, 0}, 30);    // exactly at range
  Enemy& far = AddEnemy({5.5f, 0, 0}, 30);   // 2.5 from T
  Trace trace(hero);
  Drops atDead(dead), atFar(far), atEdge(edge);
  PlayTurn("AttackAreaGem", 2);
  EXPECT_EQ(trace.Targets(), (std::vector<Enemy*>{&t, &n}));
  EXPECT_EQ(trace.Damages(), (std::vector<int>{10, 12})) << "the second shot carries the kill bonus";
  EXPECT_EQ(t.health().currentHealth(), 0);
  EXPECT_EQ(n.health().currentHealth(), 30 - 6 - 11);
  EXPECT_EQ(atEdge.values, (std::vector<int>{23}));
  EXPECT_TRUE(atFar.values.empty());
  EXPECT_TRUE(atDead.values.empty());
  EXPECT_EQ(t.gameObject()->GetComponent<Game::FireDOTEffect>(), nullptr) << "no fire on a killed target";
}

TEST_F(PlayerAttack, AnAreaHitSetsFireOnALivingTargetAndNoKillBonus) {
  SetDamage(10, 8);
  OwnPerk(PerkEffectType::AOE_DOTBONUS, 3);
  OwnPerk(PerkEffectType::AOE_KILL_BONUS, 0.35f);
  Enemy& t = AddEnemy({3, 0, 0}, 50);
  Trace trace(hero);
  PlayTurn("AttackAreaGem", 2);
  EXPECT_EQ(trace.Damages(), (std::vector<int>{10, 10}));
  auto* fire = t.gameObject()->GetComponent<Game::FireDOTEffect>();
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->damage, 3);
  EXPECT_EQ(fire->turnsRemaining, 2);
}

// ---- damage over time ----

TEST_F(PlayerAttack, ADamageOverTimeHitSetsItsEffectOnlyOnATargetThatLives) {
  // dotDamageMultiplier 0.2 of 10, plus 8 x 0.25; dotTurnCount 2 plus DOT_DURATION 1.
  SetDamage(10, 8);
  OwnPerk(PerkEffectType::DOT_ATK, 0.25f);
  OwnPerk(PerkEffectType::DOT_DURATION, 1);
  struct Case {
    int health;
    bool effect;
  };
  for (Case c : {Case{50, true}, Case{10, false}}) {
    SCOPED_TRACE(c.health);
    wave().clear();
    Enemy& e = AddEnemy({3, 0, 0}, c.health);
    PlayTurn("AttackDotGem", 1);
    auto* dot = e.gameObject()->GetComponent<Game::DOTEffect>();
    ASSERT_EQ(dot != nullptr, c.effect);
    if (!dot) continue;
    EXPECT_EQ(dot->damage, 4);
    EXPECT_EQ(dot->turnsRemaining, 3);
    EXPECT_EQ(dot->maxTurns, 3);
  }
}

// ---- arrows ----

TEST_F(PlayerAttack, EachKindsArrowFliesWithItsOwnLookOnly) {
  struct Case {
    const char* gem;
    const char* look;  // the one active child of the arrow, or "" for none
  };
  for (Case c : {Case{"AttackPlainGem", ""}, Case{"AttackChainGem", "Chain"}, Case{"AttackAreaGem", "AOE"},
                 Case{"AttackDotGem", "DOT"}}) {
    SCOPED_TRACE(c.gem);
    wave().clear();
    AddEnemy({4, 0, 0}, 500);
    std::vector<std::string> looks;
    engine::testing::Listen<Enemy*, int> launch(PlayerAttackManager::PlayerAttackStarted, [&](Enemy*, int) {
      for (const auto& root : h.scene()->roots()) {
        auto* arrow = root->GetComponent<Game::ArrowEffects>();
        if (!arrow || !root->activeInHierarchy()) continue;
        std::string active;
        for (const engine::Ref<engine::GameObject>& child : {arrow->ChainEffect, arrow->AOEEffect, arrow->DOTEffect}) {
          if (child->activeSelf()) active += child->name();
        }
        looks.push_back(active);
      }
    });
    PlayTurn(c.gem, 1);
    EXPECT_EQ(looks, (std::vector<std::string>{c.look}));
  }
}

TEST_F(PlayerAttack, ArrowsFlyTheirDistanceAtTheCurvesSpeedOneAfterTheOtherAndTheTurnEndsOnTime) {
  Enemy& target = AddEnemy({6, 0, 0}, 1000);
  Trace trace(hero);
  Drops drops(target);
  PlayTurn("AttackPlainGem", 3);
  ASSERT_EQ(trace.shots.size(), 3u);
  ASSERT_EQ(drops.times.size(), 3u);
  // The hit particles stand at the shots' aim points, in shot order.
  const std::vector<Vector3> aims = ActivePositions("AttackHitParticle");
  ASSERT_EQ(aims.size(), 3u);
  const Vector3 pivot{0, 1, 0};
  const float speeds[] = {4, 8, 5};
  const float tolerance = 2.5f * kFrame;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(aims[i].x, 5.5f, 1e-4f);
    EXPECT_GE(aims[i].y, 0.5f);
    EXPECT_LE(aims[i].y, 1.0f);
    const float flight = Vector3::Distance(pivot, aims[i]) / speeds[i];
    EXPECT_NEAR(drops.times[i] - trace.shots[i].time, flight, tolerance) << "the arrow's flight";
    const float next = i < 2 ? trace.shots[i + 1].time : trace.ended;
    EXPECT_NEAR(next - trace.shots[i].time, flight, tolerance) << "the routine's wait";
  }
  EXPECT_NEAR(trace.nextStep - trace.ended, 0.3f, 1.5f * kFrame) << "delayAfterPlayerAttacks";
  EXPECT_EQ(score(), 0);
  h.StepSeconds(1.9f, kFrame);
  EXPECT_EQ(ActiveInPool("AttackHitParticle"), 3);
  h.StepSeconds(0.15f, kFrame);
  EXPECT_EQ(ActiveInPool("AttackHitParticle"), 0) << "returned 2 s after NextStep";
  EXPECT_EQ(Announced(TurnStep::EnemyAttack), 1);
  int shotSounds = 0;
  for (const engine::PlayedSound& p : engine::Audio::Get().recorder()->played()) shotSounds += p.clip == "Arrow";
  EXPECT_EQ(shotSounds, 3) << "one ArrowShoot per arrow";
}

}  // namespace
