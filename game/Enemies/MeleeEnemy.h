#pragma once
// Game::MeleeEnemy — an enemy that fights at close range: it jumps to the strike point in front of
// the hero (EnemiesManager::meleeAttackPoint), lands enemyConfig.attacksPerTurn hits and jumps
// back.
//
// Attack(player) runs PerformAttack(player) nested and ends with it. PerformAttack:
// 1. WalkStarted; _startPos = its world position; a jump (height 0.25, one hop) to the strike
//    point over movementTime; waits movementTime.
// 2. WalkEnded; n = attacksPerTurn; _particles emptied.
// 3. Hit i (0 .. n-1), all scheduled at once with an aim point drawn now (EnemyHit::AimPoint):
//    after delayBetweenAttacks * i, EnemyAttackStarted(this, enemyConfig.damage); attackTime / 2
//    later the hit lands: EnemyHit::Land, a hitParticle at the aim point, EnemyAttacked(this, d).
//    2 s after the last landing the particles go back to the pool.
// 4. Waits W = n * attackTime / 2 + (n - 1) * delayBetweenAttacks + delayAfterAttacks (n >= 1),
//    or delayAfterAttacks (n <= 0: no hit, no EnemyAttackStarted).
// 5. WalkStarted; the jump back to _startPos over movementTime; waits movementTime; WalkEnded.
// Example: n = 3, attackTime 0.6, delayBetweenAttacks 0.2, delayAfterAttacks 0.5: hits land at
// 0.3, 0.5 and 0.7 s after the arrival, the jump back starts at 1.8 s.
// The hit sequences belong to this enemy (they die with it); particles still out when it is
// destroyed go back to the pool then. A dead hero still takes the remaining hits (health stays 0).

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/data/Fields.h"
#include "game/Enemies/Enemy.h"
#include "game/ObjectPool/PooledEffects.h"

namespace Game {

class MeleeEnemy : public Enemy {
 public:
  engine::Event<> WalkStarted;
  engine::Event<> WalkEnded;
  float movementTime = 0.5f;
  float attackTime = 0.6f;
  float delayBetweenAttacks = 0.2f;
  float delayAfterAttacks = 0.5f;
  engine::Ref<engine::GameObject> hitParticle;

  engine::Routine Attack(engine::Ref<Player> player) override;
  engine::Routine PerformAttack(engine::Ref<Player> player);

  // The wait between the arrival at the strike point and the jump back, for n hits.
  static float WaitBeforeReturn(int n, float attackTime, float delayBetweenAttacks, float delayAfterAttacks);

  static void Describe(engine::Fields<MeleeEnemy> f);

 protected:
  void OnDestroy() override;

 private:
  void StartHit(engine::Ref<Player> player, int i, bool last);

  PooledEffects _particles;
  engine::Vector3 _startPos;
};

}  // namespace Game
