/*
 * Runs a close-range attack as one coroutine: jump in, hits, jump back, with the walk events
 * raised around each jump. The coroutine waits on timers while every hit plays in its own
 * sequence, so the wait lengths and the sequence timings must be changed together. _startPos and
 * _particles are refreshed during each attack.
 */
#include "game/Enemies/MeleeEnemy.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTween.h"
#include "game/Enemies/EnemyHit.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "game/Player/Player.h"

ENGINE_REGISTER(Game::MeleeEnemy);

namespace Game {

namespace {
constexpr float kJumpHeight = 0.25f;
}  // namespace

void MeleeEnemy::Describe(engine::Fields<MeleeEnemy> f) {
  Enemy::Describe(f);
  f.Add("movementTime", &MeleeEnemy::movementTime);
  f.Add("attackTime", &MeleeEnemy::attackTime);
  f.Add("delayBetweenAttacks", &MeleeEnemy::delayBetweenAttacks);
  f.Add("delayAfterAttacks", &MeleeEnemy::delayAfterAttacks);
  f.Add("hitParticle", &MeleeEnemy::hitParticle);
  f.Add("_startPos", &MeleeEnemy::_startPos);
}

float MeleeEnemy::WaitBeforeReturn(int n, float attackTime, float delayBetweenAttacks, float delayAfterAttacks) {
  // Without this case n = 0 would add -1 * delayBetweenAttacks and, with the default timings, cut
  // the wait from 0.5 to 0.3 s.
  if (n <= 0) return delayAfterAttacks;
  return static_cast<float>(n) * attackTime * 0.5f + static_cast<float>(n - 1) * delayBetweenAttacks +
         delayAfterAttacks;
}

engine::Routine MeleeEnemy::Attack(engine::Ref<Player> player) { co_await PerformAttack(player); }

engine::Routine MeleeEnemy::PerformAttack(engine::Ref<Player> player) {
  WalkStarted.Raise();
  // Taken before the jump moves the transform, since the way back needs the old place.
  _startPos = transform()->position();
  const engine::Vector3 strikePoint = EnemiesManager::instance->meleeAttackPoint->position();
  engine::TransformTween::Jump(transform(), strikePoint, kJumpHeight, 1, movementTime);
  co_await engine::WaitForSeconds(movementTime);

  WalkEnded.Raise();
  const int n = enemyConfig.attacksPerTurn;
  _particles.Forget();
  for (int i = 0; i < n; ++i) StartHit(player, i, i == n - 1);
  co_await engine::WaitForSeconds(WaitBeforeReturn(n, attackTime, delayBetweenAttacks, delayAfterAttacks));

  WalkStarted.Raise();
  engine::TransformTween::Jump(transform(), _startPos, kJumpHeight, 1, movementTime);
  co_await engine::WaitForSeconds(movementTime);
  WalkEnded.Raise();
}

void MeleeEnemy::StartHit(engine::Ref<Player> player, int i, bool last) {
  // Fixed at scheduling time and captured by value, so a hero who moves meanwhile does not shift
  // the particle.
  const engine::Vector3 aim = EnemyHit::AimPoint(*player);
  engine::Sequence hit = engine::Sequence::Create(this);
  hit.AppendInterval(delayBetweenAttacks * static_cast<float>(i));
  hit.AppendCallback([this] { EnemyAttackStarted.Raise(this, enemyConfig.damage); });
  hit.AppendInterval(attackTime * 0.5f);
  hit.AppendCallback([this, player, aim] {
    const int d = EnemyHit::Land(*this, *player);
    EnemyHit::SpawnParticle(hitParticle, aim, _particles);
    EnemyAttacked.Raise(this, d);
  });
  // With a non-negative delayBetweenAttacks the last hit lands latest, so its sequence can time
  // the return of the earlier particles too.
  if (last) _particles.ReturnAfter(hit);
}

void MeleeEnemy::OnDestroy() { _particles.ReturnAll(); }

}  // namespace Game
