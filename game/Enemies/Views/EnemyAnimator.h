#pragma once
// Game::EnemyAnimator — the presentation of an enemy, beside its Enemy, Health and Defence.
// `view` is the enemy's visual root: its animator and sprites are on it or below it, and the wave
// (and the arena's preview) put those sprites on their lane's sorting layer.
//
// - Creation: the animator is the first active Animator on `view` or below it. A view without
//   one plays no animator parameters; everything else (the fade, the wobble) still runs.
// - Enabled: follows its Health's HealthChanged, Enemy::EnemyAttackStarted and, on a melee enemy,
//   its WalkStarted and WalkEnded; a fade still running is killed, the animator's "Dead" is
//   cleared and its "Attack" and "GetHit" triggers reset, and every active sprite under `view`
//   gets full opacity (its colour otherwise kept) — so a reused enemy stands again, opaque.
//   Disabled: leaves them all.
// - An attack of this enemy starting: the trigger "Attack".
// - A health value heard below the last one (the health it had when enabled, then each value
//   heard; an enemy's own enable step fills its health first, so standing up is no hit): "GetHit";
//   at 0 or below (again at each later change while at 0): the bool "Dead" set, and every active
//   sprite under `view` fades to opacity 0 over _deadFadeTime after _deadFadeDelay.
// - WalkStarted: walkPivotPoint rotates about z to walkMaxRotation degrees over walkLoopTime,
//   eased by walkLoopCurve, restarting each loop without end (the wobble of a jump); WalkEnded
//   kills it without completing and turns the pivot back to no rotation over 0.1 s.
// The fades and the wobble belong to the enemy's own objects and die with the enemy.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"

namespace engine {
class Animator;
}

namespace Game {

class Enemy;
class Health;
class MeleeEnemy;

class EnemyAnimator : public engine::Behaviour {
 public:
  EnemyAnimator();

  static constexpr const char* attackAnimValue = "Attack";
  static constexpr const char* getHitAnimValue = "GetHit";
  static constexpr const char* deadAnimValue = "Dead";

  engine::Ref<engine::GameObject> view;
  engine::Ref<engine::Transform> walkPivotPoint;
  float walkLoopTime = 0.25f;
  float walkMaxRotation = 8;
  engine::AnimationCurve walkLoopCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  void AttackAnimation();
  void DamagedAnimation();
  void DieAnimation();
  void WalkAnimationStart();
  void WalkAnimationEnd();

  static void Describe(engine::Fields<EnemyAnimator> f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnEnemyAttacked(Enemy* enemy, int damage);
  void OnHealthChanged(int hp);
  // Kills the sprites' fades and sets their opacity to `alpha`.
  void SetSpritesOpacity(float alpha);

  // The animator's ids of the three names, computed once at construction.
  int ATTACK_ID;
  int GETHIT_ID;
  int DEAD_ID;
  float _deadFadeDelay = 0.4f;
  float _deadFadeTime = 0.6f;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Health> _myHealth;
  engine::Ref<Enemy> _myEnemy;
  engine::Ref<MeleeEnemy> _meleeEnemy;
  int _lastHealth = 0;
  std::vector<engine::Subscription> _enabledSubscriptions;  // joined in OnEnable, left in OnDisable
};

}  // namespace Game
