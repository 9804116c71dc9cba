#pragma once
// Game::RangedEnemy — an enemy that fights from a distance with arrows flying on arcs to the hero.
//
// Attack(player):
// 1. Waits delayBeforeAttack; n = enemyConfig.attacksPerTurn; _particles emptied.
// 2. Arrow i (0 .. n-1), all scheduled at once: a pooled arrowPrefab at arrowPivot's world
//    position and rotation, held under arrowPivot (earlier tweens on it killed uncompleted); an
//    aim point (EnemyHit::AimPoint); flight time t = distance(arrowPivot, aim) / arrowSpeed
//    (ShotFlightTime). After delayBetweenArrows * i it is released (detached, keeping its world
//    position) with EnemyAttackStarted(this, enemyConfig.damage), then jumps to the aim point
//    (height arrowUpForce, one hop, t s) while turning to 215 degrees about z over 0.66 t
//    (OutQuad). On landing: EnemyHit::Land, an arrowHitParticle at the aim point, the arrow back
//    to the pool, EnemyAttacked(this, d). 2 s after the last arrow lands the particles go back.
// 3. Waits (sum over arrows of t + delayBetweenArrows) + delayAfterAttacks (ShotsWait), which
//    covers the last landing for non-negative timings. With n <= 0 no arrow flies and the routine
//    waits delayBeforeAttack + delayAfterAttacks.
// The arrow sequences belong to this enemy (they die with it); particles still out when it is
// destroyed go back to the pool then.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "game/Enemies/Enemy.h"
#include "game/ObjectPool/PooledEffects.h"

namespace Game {

class RangedEnemy : public Enemy {
 public:
  engine::Ref<engine::Transform> arrowPivot;
  engine::Ref<engine::GameObject> arrowPrefab;
  float arrowSpeed = 10.0f;
  float arrowUpForce = 1.0f;
  float delayBeforeAttack = 0.2f;
  float delayBetweenArrows = 0.2f;
  float delayAfterAttacks = 0.3f;
  engine::Ref<engine::GameObject> arrowHitParticle;

  engine::Routine Attack(engine::Ref<Player> player) override;

  // Flight time of one arrow over `distance`; 0 when arrowSpeed is not above 0.
  static float ShotFlightTime(float distance, float arrowSpeed);
  // The wait after the arrows are scheduled: sum of (t_i + delayBetweenArrows) + delayAfterAttacks.
  static float ShotsWait(const std::vector<float>& flightTimes, float delayBetweenArrows, float delayAfterAttacks);

  static void Describe(engine::Fields<RangedEnemy> f);

 protected:
  void OnDestroy() override;

 private:
  // Schedules arrow i and returns its flight time.
  float StartShot(engine::Ref<Player> player, int i, bool last);

  PooledEffects _particles;
};

}  // namespace Game
