// An enemy's attack on the hero: the hit rule (defence, full defence, dodges, immunity) and the
// timelines of the melee jump-out, strike and jump-back and of the ranged arrows, on the manual
// clock of the fight world.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Enemies/EnemyHit.h"
#include "game/Enemies/MeleeEnemy.h"
#include "game/Enemies/RangedEnemy.h"
#include "game/ObjectPool/Managers/ObjectPool.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "game/Player/Player.h"
#include "game/StatusEffects/DodgeEffect.h"
#include "game/StatusEffects/GetOrAddEffect.h"
#include "game/StatusEffects/ImmunityEffect.h"
#include "tests/game/StatusEffects/FightWorld.h"

namespace {

using engine::testing::Listen;
using Game::Enemy;
using Game::MeleeEnemy;
using Game::RangedEnemy;

// Seconds per frame. The tolerance below scales with it: 3.5 * 0.01 gives 0.035 s, so a coarser
// frame loosens the time checks as well.
constexpr float kDelta = 0.01f;
// A routine wait or a tween callback comes in the first frame at or after its moment, so a span
// measured over a chain of up to three waits may be up to three frames long.
constexpr float kTol = 3.5f * kDelta;

// One thing that happened during an attack, at a game time.
struct Moment {
  std::string what;
  // Absolute game time when recorded; the timeline test subtracts the landing time before
  // comparing.
  float at;
  // Stays 0 for moments that carry no amount, such as a walk start, so expected entries can leave
  // it out and still compare equal.
  int value = 0;
};

// Records what an attack announces while the clock is stepped by hand. A test starts the attack as
// a coroutine, runs it to its end and compares `hits`, fed by the enemy events, with `received`,
// fed by the hero's health. The enemy events are shared by the whole class, so a test that loops
// over several enemies clears `hits` between them.
class EnemyAttack : public FightWorld::Fixture {
 protected:
  Game::Player& player() { return *hero->GetComponent<Game::Player>(); }
  static float Now() { return engine::Time::time(); }

  // The coroutine is started on the enemy itself; the handle is what the tests poll to learn that
  // the attack is over.
  engine::RoutineHandle StartAttack(Enemy& e) { return e.StartCoroutine(e.Attack(&player()), "attack"); }
  // Steps until the routine has ended; the time of the frame it ended in.
  float RunToEnd(const engine::RoutineHandle& attack) {
    // The limit turns an attack that hangs into a failed check instead of an endless loop.
    EXPECT_TRUE(h.RunUntil([&] { return !attack.running(); }, 2000, kDelta)) << "the attack never ended";
    return Now();
  }
  void StepFor(float seconds) { h.StepSeconds(seconds, kDelta); }
  // Copies of `templ` handed out by the pool and still out (not under another parent).
  static int OutOfPool(engine::GameObject& templ) {
    // Returned copies stay in the pool as inactive children, so the active children are the ones
    // in use. GetOrCreatePool also covers a template that has not been handed out yet, which then
    // counts 0.
    engine::Transform* pool = Game::ObjectPoolManager::instance->GetOrCreatePool(templ).transform();
    int out = 0;
    for (int i = 0; i < pool->childCount(); ++i) out += pool->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    return out;
  }
  // Clears `received` last, so that nothing reported while the health and defence are being set
  // counts as damage of the hit under test.
  void SetHero(int health, int defence, bool fullDefence) {
    heroHealth().SetCurrentHealth(health);
    heroDefence().SetCurrentDefence(defence);
    heroDefence().fullDefence = fullDefence;
    received.clear();
  }

  // Every EnemyAttackStarted and EnemyAttacked, and the damage the hero's health reports.
  std::vector<Moment> hits;
  std::vector<int> received;
  // The listeners are declared after the vectors they write to: members are destroyed in reverse
  // order, so no callback outlives its vector.
  Listen<Enemy*, int> started{Enemy::EnemyAttackStarted, [this](Enemy*, int amount) {
                                hits.push_back({"started", Now(), amount});
                              }};
  Listen<Enemy*, int> attacked{Enemy::EnemyAttacked, [this](Enemy*, int amount) {
                                 hits.push_back({"attacked", Now(), amount});
                               }};
  // Binds to the hero's health while the fixture is being constructed, which works only because
  // the base fixture has already built the hero.
  Listen<int> damage{heroHealth().DamageReceived, [this](int d) { received.push_back(d); }};
};

std::vector<int> Values(const std::vector<Moment>& moments, const std::string& what) {
  std::vector<int> out;
  for (const Moment& m : moments)
    if (m.what == what) out.push_back(m.value);
  return out;
}

TEST_F(EnemyAttack, TheHitTakesDefenceOffWithAMinimumOfOneOrOfZeroInFullDefenceAndNeverHeals) {
  struct Case {
    int damage, defence;
    bool fullDefence;
    int dealt;
  };
  // The defence is subtracted first and the floor applied after it: 10 against 12 gives -2, dealt
  // as 1, or as 0 in full defence. Damage 0 against defence 0 therefore still deals 1, and -5 ends
  // at the same floors instead of adding health.
  for (Case c : {Case{10, 4, false, 6}, Case{10, 4, true, 6}, Case{10, 10, false, 1}, Case{10, 12, false, 1},
                 Case{10, 10, true, 0}, Case{10, 12, true, 0}, Case{0, 0, false, 1}, Case{0, 3, true, 0},
                 Case{-5, 0, false, 1}, Case{-5, 0, true, 0}, Case{-5, 3, true, 0}}) {
    SCOPED_TRACE(testing::Message() << "damage " << c.damage << " defence " << c.defence
                                    << (c.fullDefence ? " full" : ""));
    Enemy& e = Melee(2, 20, c.damage);
    SetHero(50, c.defence, c.fullDefence);
    // Lands the hit directly, without an attack routine, so no time has to pass before the result
    // can be read.
    EXPECT_EQ(Game::EnemyHit::Land(e, player()), c.dealt);
    EXPECT_EQ(heroHealth().currentHealth(), 50 - c.dealt) << "a hit never raises the hero's health";
    // Exactly one report per hit, also when it dealt 0.
    EXPECT_EQ(received, std::vector<int>{c.dealt});
    wave().clear();
  }
}

TEST_F(EnemyAttack, DodgesAndImmunityMakeAHitDealZeroAndUseUpWhatTheyGive) {
  struct Case {
    const char* name;
    int dodges, immuneTurns, immuneHits;
    int dealt, dodgesAfter, immuneHitsAfter;
  };
  // A dodge is spent even when immunity would have stopped the hit, while an immunity hit is spent
  // only when no immunity turns remain. With one dodge, one turn and one immunity hit, the dodge
  // drops to 0 and the immunity hit stays 1; without the turn both end at 0.
  for (Case c :
       {Case{"a dodge", 1, 0, 0, 0, 0, 0}, Case{"an immunity hit", 0, 0, 2, 0, 0, 1},
        Case{"a dodge and an immunity hit are both used", 1, 0, 1, 0, 0, 0},
        Case{"immunity turns keep the immunity hits", 0, 2, 1, 0, 0, 1},
        Case{"a dodge under immunity turns", 1, 1, 1, 0, 0, 1}, Case{"nothing left to use", 0, 0, 0, 7, 0, 0}}) {
    SCOPED_TRACE(c.name);
    Enemy& e = Melee(2, 20, 7);
    SetHero(50, 0, false);
    Game::DodgeEffect& dodge = Game::GetOrAddEffect<Game::DodgeEffect>(*hero);
    Game::ImmunityEffect& immunity = Game::GetOrAddEffect<Game::ImmunityEffect>(*hero);
    // The effects stay on the hero from one case to the next, so the three counters are written
    // each time, zeros included; otherwise a leftover would change the next case.
    dodge.dodgesLeft = c.dodges;
    immunity.turnsRemaining = c.immuneTurns;
    immunity.hitsRemaining = c.immuneHits;
    EXPECT_EQ(Game::EnemyHit::Land(e, player()), c.dealt);
    EXPECT_EQ(heroHealth().currentHealth(), 50 - c.dealt);
    EXPECT_EQ(received, std::vector<int>{c.dealt});
    EXPECT_EQ(dodge.dodgesLeft, c.dodgesAfter);
    EXPECT_EQ(immunity.hitsRemaining, c.immuneHitsAfter);
    EXPECT_EQ(immunity.turnsRemaining, c.immuneTurns) << "only the turn tick counts the turns down";
    StepFor(1.0f);  // the dodge move, if any, is over
    wave().clear();
  }
}

TEST_F(EnemyAttack, ADodgedHitOfEitherKindIsStillAnnouncedWithZeroAndOnlyTheNextHitIsDodged) {
  for (bool ranged : {false, true}) {
    SCOPED_TRACE(ranged ? "ranged" : "melee");
    // Two hits of 7 with a single dodge: the first deals 0 and the second 7, which takes the hero
    // from 50 to 43.
    Enemy& e = ranged ? Ranged(3, 20, 7, 2) : Melee(3, 20, 7, 2);
    SetHero(50, 0, false);
    hits.clear();
    Game::DodgeEffect& dodge = Game::GetOrAddEffect<Game::DodgeEffect>(*hero);
    dodge.dodgesLeft = 1;
    RunToEnd(StartAttack(e));
    EXPECT_EQ(Values(hits, "attacked"), (std::vector<int>{0, 7}));
    EXPECT_EQ(received, (std::vector<int>{0, 7})) << "the damage number shows 0 for the dodged hit";
    EXPECT_EQ(dodge.dodgesLeft, 0);
    EXPECT_EQ(heroHealth().currentHealth(), 43);
    wave().clear();
  }
}

TEST_F(EnemyAttack, ADodgeGrantedAsAHitStartsAppliesToItAndTheHeroComesBackToItsPlace) {
  // As the dodge perks do: a dodge set at every hit's start. Hits start at 0, 0.2 and 0.4 s and
  // land at 0.3, 0.5 and 0.7 s, so the first two are dodged, with dodge moves that overlap.
  Enemy& e = Melee(3, 20, 7, 3);
  Game::DodgeEffect& dodge = Game::GetOrAddEffect<Game::DodgeEffect>(*hero);
  // Sets the dodge to 1 instead of adding one, so grants do not pile up. The starts at 0 and 0.2 s
  // leave one dodge, used by the landing at 0.3; the start at 0.4 renews it for the landing at
  // 0.5; the landing at 0.7 finds none and deals 7.
  Listen<Enemy*, int> grant{Enemy::EnemyAttackStarted, [&](Enemy*, int) { dodge.dodgesLeft = 1; }};
  float leftmost = 0.0f;
  engine::RoutineHandle attack = StartAttack(e);
  // Stepped frame by frame, because the sidestep is a passing movement: the smallest x has to be
  // caught while the attack runs.
  while (attack.running()) {
    h.Step(1, kDelta);
    leftmost = std::min(leftmost, hero->transform()->position().x);
  }
  EXPECT_EQ(Values(hits, "attacked"), (std::vector<int>{0, 0, 7}));
  EXPECT_EQ(heroHealth().currentHealth(), 93);
  EXPECT_LT(leftmost, -0.1f) << "the hero steps aside";
  // Gives the last dodge move time to finish. The second move begins while the first is still
  // displacing the hero, so ending at x 0 shows that it did not take the displaced position as its
  // home.
  StepFor(1.0f);
  EXPECT_NEAR(hero->transform()->position().x, 0.0f, 1e-4f) << "and is back where it stood";
}

TEST_F(EnemyAttack, MeleeHitsFollowTheWorkedTimelineFromTheLandingAtTheStrikePoint) {
  // n = 3, attackTime 0.6, delayBetweenAttacks 0.2, delayAfterAttacks 0.5, jumps of 0.5 s.
  auto& melee = static_cast<MeleeEnemy&>(Melee(3, 20, 5, 3));
  SetHero(100, 2, false);
  const engine::Vector3 start = melee.transform()->position();
  std::vector<Moment> timeline;
  std::vector<engine::Vector3> placeAtWalkEnd;
  Listen<> out{melee.WalkStarted, [&] { timeline.push_back({"walk started", Now()}); }};
  Listen<> in{melee.WalkEnded, [&] {
                timeline.push_back({"walk ended", Now()});
                placeAtWalkEnd.push_back(melee.transform()->position());
              }};
  // The damage changes after the first landing: a hit reports the damage of its own start.
  Listen<Enemy*, int> change{Enemy::EnemyAttacked, [&](Enemy*, int) { melee.enemyConfig.damage = 9; }};

  const float t0 = Now();
  engine::RoutineHandle attack = StartAttack(melee);
  const float end = RunToEnd(attack);
  // Counted before the clock moves again, since the loop below steps until the particles are gone.
  const bool allOut = OutOfPool(*melee.hitParticle) == 3;
  // -1 means not seen yet. If the particles are still out after 100 frames, 1 s, it stays negative
  // and the comparison with the expected timeline fails.
  float particlesBack = -1.0f;
  for (int i = 0; i < 100 && particlesBack < 0.0f; ++i) {
    h.Step(1, kDelta);
    if (OutOfPool(*melee.hitParticle) == 0) particlesBack = Now();
  }
  EXPECT_TRUE(allOut) << "one hit particle per hit, still shown when the enemy is back";

  ASSERT_EQ(timeline.size(), 4u);
  // Index 1 is the arrival only because the timeline holds nothing but the four walk moments at
  // this point; the hits have to be appended after this line.
  const float landed = timeline[1].at;  // the arrival at the strike point is time 0
  for (const Moment& m : hits) timeline.push_back(m);
  timeline.push_back({"attack ended", end});
  timeline.push_back({"particles back", particlesBack});
  // Stable, because several moments can share a frame: the arrival has to stay ahead of the first
  // hit's start, and the second walk end ahead of the attack's end, in the order they were
  // appended.
  std::stable_sort(timeline.begin(), timeline.end(), [](const Moment& a, const Moment& b) { return a.at < b.at; });

  // Amounts after "attacked" are what defence 2 leaves: 5 - 2 = 3, then 9 - 2 = 7 twice. The hit
  // announced with 5 at 0.2 s lands after the change and so deals 7. Together that is 17, which
  // takes the hero from 100 to 83. The particles are all back 2 s after the last landing, 0.7 + 2
  // = 2.7.
  const std::vector<Moment> expected = {{"walk started", -0.5f}, {"walk ended", 0.0f},   {"started", 0.0f, 5},
                                        {"started", 0.2f, 5},    {"attacked", 0.3f, 3},  {"started", 0.4f, 9},
                                        {"attacked", 0.5f, 7},   {"attacked", 0.7f, 7},  {"walk started", 1.8f},
                                        {"walk ended", 2.3f},    {"attack ended", 2.3f}, {"particles back", 2.7f}};
  ASSERT_EQ(timeline.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "moment " << i << ": " << expected[i].what << " at " << expected[i].at);
    EXPECT_EQ(timeline[i].what, expected[i].what);
    EXPECT_NEAR(timeline[i].at - landed, expected[i].at, kTol);
    EXPECT_EQ(timeline[i].value, expected[i].value);
  }
  EXPECT_NEAR(landed - t0, 0.5f, kTol);
  EXPECT_EQ(heroHealth().currentHealth(), 83);
  ASSERT_EQ(placeAtWalkEnd.size(), 2u);
  EXPECT_NEAR((placeAtWalkEnd[0] - engine::Vector3{1, 0, 0}).magnitude(), 0.0f, 1e-3f) << "at the strike point";
  EXPECT_NEAR((placeAtWalkEnd[1] - start).magnitude(), 0.0f, 1e-3f) << "back in its lane";
}

TEST_F(EnemyAttack, ArrowsLeaveDelayBetweenArrowsApartLandAfterTheirFlightAndGoBackToThePoolAtTheHit) {
  // Pivot at (3, 0); 5 units/s; 0.1 s before, 0.2 s between, 0.3 s after.
  auto& ranged = static_cast<RangedEnemy&>(Ranged(3, 20, 5, 3));
  engine::Transform& pivot = *ranged.arrowPivot;
  engine::Transform* pool = Game::ObjectPoolManager::instance->GetOrCreatePool(*ranged.arrowPrefab).transform();
  std::vector<engine::Ref<engine::GameObject>> arrows;
  // -1 marks an arrow that has not been released or has not landed; the listeners rely on it to
  // skip arrows already recorded.
  std::vector<float> released(3, -1.0f), landed(3, -1.0f);
  std::vector<engine::Vector3> aims(3);
  Listen<Enemy*, int> release{
      Enemy::EnemyAttackStarted, [&](Enemy*, int) {
        for (size_t i = 0; i < arrows.size(); ++i) {
          // The event does not say which arrow it is about, so the released one is found as the
          // first unrecorded arrow that no longer hangs on the pivot.
          if (released[i] >= 0.0f || arrows[i]->transform()->parent() == &pivot) continue;
          released[i] = Now();
          EXPECT_NEAR((arrows[i]->transform()->position() - pivot.position()).magnitude(), 0.0f, 1e-4f)
              << "released where the pivot holds it";
          return;
        }
        ADD_FAILURE() << "an arrow was announced but none left the pivot";
      }};
  Listen<Enemy*, int> hit{Enemy::EnemyAttacked, [&](Enemy*, int) {
                            for (size_t i = 0; i < arrows.size(); ++i) {
                              // Found in the same way: the first unrecorded arrow that is inactive
                              // is the one that has just landed.
                              if (landed[i] >= 0.0f || arrows[i]->activeSelf()) continue;
                              landed[i] = Now();
                              // Read after the arrow has gone back to its pool, so this relies on
                              // the return leaving its world position at the point of impact.
                              aims[i] = arrows[i]->transform()->position();
                              EXPECT_EQ(arrows[i]->transform()->parent(), pool) << "the arrow is back in its pool";
                              return;
                            }
                            ADD_FAILURE() << "a hit landed while every arrow was still out";
                          }};

  const float t0 = Now();
  engine::RoutineHandle attack = StartAttack(ranged);
  // Asserted rather than expected, because the rest of the test indexes the arrows found on the
  // pivot.
  ASSERT_TRUE(h.RunUntil([&] { return pivot.childCount() > 0; }, 100, kDelta));
  EXPECT_NEAR(Now() - t0, 0.1f, kTol) << "delayBeforeAttack";
  ASSERT_EQ(pivot.childCount(), 3) << "every arrow waits on the pivot";
  // Has to happen before the first release is announced: the listeners search only this list, and
  // the arrows leave the pivot one by one afterwards.
  for (int i = 0; i < 3; ++i) arrows.emplace_back(pivot.GetChild(i)->gameObject());
  const float end = RunToEnd(attack);

  float sum = 0.0f;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(testing::Message() << "arrow " << i);
    ASSERT_GE(landed[i], 0.0f);
    EXPECT_NEAR(aims[i].x, 0.5f, 1e-4f);
    EXPECT_TRUE(aims[i].y >= 0.5f - 1e-4f && aims[i].y <= 1.25f + 1e-4f) << aims[i].y;
    // The height of the aim may vary, so the flight time is worked out from the point actually
    // hit. From (3, 0) to (0.5, 0.5) is about 2.55 units, or 0.51 s at 5 units/s; the arrows
    // released at 0.1, 0.3 and 0.5 s are thus in the air together.
    const float flight = (aims[i] - pivot.position()).magnitude() / 5.0f;
    EXPECT_NEAR(released[i] - t0, 0.1f + 0.2f * static_cast<float>(i), kTol);
    EXPECT_NEAR(landed[i] - released[i], flight, kTol);
    // The routine's length adds up each flight and gap although the flights overlap. Three flights
    // of 0.51 s give a sum of 2.13 s and an end near 2.53 s, well after the last arrow has landed.
    sum += flight + 0.2f;
  }
  EXPECT_NEAR(end - t0, 0.1f + sum + 0.3f, kTol) << "the routine ends after Sum + delayAfterAttacks";
  EXPECT_EQ(Values(hits, "attacked"), (std::vector<int>{5, 5, 5}));
  EXPECT_EQ(heroHealth().currentHealth(), 85);
  EXPECT_EQ(OutOfPool(*ranged.arrowHitParticle), 3);
  StepFor(2.0f);
  EXPECT_EQ(OutOfPool(*ranged.arrowHitParticle), 0) << "the hit particles go back 2 s after the last hit";
}

TEST_F(EnemyAttack, WithoutHitsAMeleeEnemyStillJumpsOutAndBackAndARangedOneOnlyWaits) {
  struct Case {
    bool ranged;
    int hits;
    float length;  // movementTime + delayAfterAttacks + movementTime, or delayBeforeAttack + delayAfterAttacks
  };
  // A negative count has to behave like 0. The lengths are 0.5 + 0.5 + 0.5 = 1.5 s for melee and
  // 0.1 + 0.3 = 0.4 s for ranged.
  for (Case c : {Case{false, 0, 1.5f}, Case{false, -1, 1.5f}, Case{true, 0, 0.4f}, Case{true, -2, 0.4f}}) {
    SCOPED_TRACE(testing::Message() << (c.ranged ? "ranged " : "melee ") << c.hits);
    Enemy& e = c.ranged ? Ranged(3, 20, 5, c.hits) : Melee(3, 20, 5, c.hits);
    hits.clear();
    const engine::Vector3 start = e.transform()->position();
    std::vector<engine::Vector3> walkEnds;
    int walkStarts = 0;
    // Only a melee enemy has walk events, so the listeners are created after the cast has
    // succeeded and stay empty for a ranged one.
    std::optional<Listen<>> out, in;
    if (auto* melee = dynamic_cast<MeleeEnemy*>(&e)) {
      out.emplace(melee->WalkStarted, [&] { ++walkStarts; });
      // `melee` is captured by value: the pointer's scope ends with the if block, while the
      // callback runs later, during the attack.
      in.emplace(melee->WalkEnded, [&, melee] { walkEnds.push_back(melee->transform()->position()); });
    }
    const float t0 = Now();
    const float end = RunToEnd(StartAttack(e));
    EXPECT_NEAR(end - t0, c.length, kTol);
    EXPECT_TRUE(hits.empty()) << "no hit starts and none lands";
    EXPECT_EQ(heroHealth().currentHealth(), 100);
    if (!c.ranged) {
      EXPECT_EQ(walkStarts, 2);
      ASSERT_EQ(walkEnds.size(), 2u);
      EXPECT_NEAR((walkEnds[0] - engine::Vector3{1, 0, 0}).magnitude(), 0.0f, 1e-3f) << "out to the strike point";
      EXPECT_NEAR((walkEnds[1] - start).magnitude(), 0.0f, 1e-3f) << "and back";
    }
    wave().clear();
  }
}

}  // namespace
