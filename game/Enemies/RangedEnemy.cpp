/*
 * Fires a volley of pooled arrows: Attack schedules one sequence per arrow, collects the flight
 * times and turns them into a single wait. Each sequence releases its arrow, flies it to the aim
 * point, lands the hit and gives the arrow back to the pool. The coroutine does not watch the
 * sequences, so ShotsWait has to cover them by arithmetic.
 */
#include "game/Enemies/RangedEnemy.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTween.h"
#include "game/Combat/ArrowFlight.h"
#include "game/Enemies/EnemyHit.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "game/Player/Player.h"

ENGINE_REGISTER(Game::RangedEnemy);

namespace Game {

namespace {
constexpr float kLandingAngle = 215.0f;
}  // namespace

void RangedEnemy::Describe(engine::Fields<RangedEnemy> f) {
  Enemy::Describe(f);
  f.Add("arrowPivot", &RangedEnemy::arrowPivot);
  f.Add("arrowPrefab", &RangedEnemy::arrowPrefab);
  f.Add("arrowSpeed", &RangedEnemy::arrowSpeed);
  f.Add("arrowUpForce", &RangedEnemy::arrowUpForce);
  f.Add("delayBeforeAttack", &RangedEnemy::delayBeforeAttack);
  f.Add("delayBetweenArrows", &RangedEnemy::delayBetweenArrows);
  f.Add("delayAfterAttacks", &RangedEnemy::delayAfterAttacks);
  f.Add("arrowHitParticle", &RangedEnemy::arrowHitParticle);
}

float RangedEnemy::ShotFlightTime(float distance, float arrowSpeed) {
  // The negated test also catches NaN, which a plain <= 0 comparison would let through to the
  // division.
  if (!(arrowSpeed > 0.0f)) return 0.0f;
  return distance / arrowSpeed;
}

float RangedEnemy::ShotsWait(const std::vector<float>& flightTimes, float delayBetweenArrows, float delayAfterAttacks) {
  float sum = 0.0f;
  // Adds the flights up although they overlap, so the result is generous. Two arrows over 5 units
  // at speed 10 fly 0.5 s each: with the default delays the wait is 0.7 + 0.7 + 0.3 = 1.7 s, while
  // the last one lands at 0.7 s.
  for (float t : flightTimes) sum = sum + t + delayBetweenArrows;
  return sum + delayAfterAttacks;
}

engine::Routine RangedEnemy::Attack(engine::Ref<Player> player) {
  co_await engine::WaitForSeconds(delayBeforeAttack);
  const int n = enemyConfig.attacksPerTurn;
  _particles.Forget();
  std::vector<float> flightTimes;
  for (int i = 0; i < n; ++i) flightTimes.push_back(StartShot(player, i, i == n - 1));
  co_await engine::WaitForSeconds(ShotsWait(flightTimes, delayBetweenArrows, delayAfterAttacks));
}

float RangedEnemy::StartShot(engine::Ref<Player> player, int i, bool last) {
  engine::Transform& pivot = *arrowPivot;
  engine::GameObject* arrow =
      ObjectPoolManager::instance->Spawn(*arrowPrefab, pivot.position(), pivot.rotation(), &pivot);
  if (!arrow) throw engine::MissingReference("RangedEnemy: the arrow template gave no arrow");
  // A pooled arrow may still carry tweens from an earlier use, which would compete with the new
  // flight.
  engine::Tween::KillAll(arrow->transform());

  const engine::Vector3 aim = EnemyHit::AimPoint(*player);
  // Measured from the pivot now, not at release; the time stays the same if the pivot moves before
  // the arrow leaves it.
  const float t = ShotFlightTime((aim - pivot.position()).magnitude(), arrowSpeed);
  engine::Ref<engine::GameObject> arrowRef = arrow;
  engine::Transform* arrowTransform = arrow->transform();

  engine::Sequence shot = engine::Sequence::Create(this);
  shot.AppendInterval(delayBetweenArrows * static_cast<float>(i));
  shot.AppendCallback([this, arrowRef] {
    // Once detached, the arrow no longer follows the pivot while it flies.
    arrowRef->transform()->SetParent(nullptr, true);
    EnemyAttackStarted.Raise(this, enemyConfig.damage);
  });
  ArrowFlight::Append(shot, arrowTransform, aim, arrowUpForce, kLandingAngle, t);
  shot.AppendCallback([this, player, aim, arrowRef] {
    const int d = EnemyHit::Land(*this, *player);
    EnemyHit::SpawnParticle(arrowHitParticle, aim, _particles);
    if (arrowRef) ObjectPoolManager::instance->Despawn(*arrowRef);
    EnemyAttacked.Raise(this, d);
  });
  if (last) _particles.ReturnAfter(shot);
  return t;
}

void RangedEnemy::OnDestroy() { _particles.ReturnAll(); }

}  // namespace Game
