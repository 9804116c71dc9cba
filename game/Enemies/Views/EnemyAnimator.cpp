/*
 * Turns combat events into animator parameters, sprite fades and a walking wobble. Awake finds the
 * animator first, because OnEnable already resets its parameters; OnEnable then joins this enemy's
 * own events and restores a standing, opaque look. Health changes are judged against _lastHealth,
 * so each value heard becomes the baseline for the next. The death fade and the opacity reset work
 * on the same sprites and share one tween name, so that either can stop a running fade.
 */
#include "game/Enemies/Views/EnemyAnimator.h"

#include "engine/core/Color.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/MeleeEnemy.h"
#include "game/Health/Health.h"

ENGINE_REGISTER(Game::EnemyAnimator);

namespace Game {
namespace {

constexpr const char* kDeadFade = "DeadFade";
constexpr float kWalkBackTime = 0.1f;

}  // namespace

EnemyAnimator::EnemyAnimator()
    : ATTACK_ID(engine::Animator::StringToHash(attackAnimValue)),
      GETHIT_ID(engine::Animator::StringToHash(getHitAnimValue)),
      DEAD_ID(engine::Animator::StringToHash(deadAnimValue)) {}

void EnemyAnimator::Describe(engine::Fields<EnemyAnimator> f) {
  f.Add("view", &EnemyAnimator::view);
  f.Add("_deadFadeDelay", &EnemyAnimator::_deadFadeDelay);
  f.Add("_deadFadeTime", &EnemyAnimator::_deadFadeTime);
  f.Add("walkPivotPoint", &EnemyAnimator::walkPivotPoint);
  f.Add("walkLoopTime", &EnemyAnimator::walkLoopTime);
  f.Add("walkMaxRotation", &EnemyAnimator::walkMaxRotation);
  f.Add("walkLoopCurve", &EnemyAnimator::walkLoopCurve);
}

void EnemyAnimator::Awake() {
  if (view) _animator = view->GetComponentInChildren<engine::Animator>(false);
  // This event is shared by all enemies, unlike the per-object ones joined in OnEnable, hence the
  // identity check in OnEnemyAttacked.
  ListenWhileEnabled(Enemy::EnemyAttackStarted, &EnemyAnimator::OnEnemyAttacked);
}

void EnemyAnimator::OnEnable() {
  _myHealth = gameObject()->GetComponent<Health>();
  if (_myHealth) {
    _enabledSubscriptions.push_back(_myHealth->HealthChanged.Subscribe(this, &EnemyAnimator::OnHealthChanged));
    // Sets the baseline without playing anything; a stale value from before a reuse could make the
    // first change look like a hit.
    _lastHealth = _myHealth->currentHealth();
  }
  _myEnemy = gameObject()->GetComponent<Enemy>();
  _meleeEnemy = gameObject()->GetComponent<MeleeEnemy>();
  if (_meleeEnemy) {
    _enabledSubscriptions.push_back(_meleeEnemy->WalkStarted.Subscribe(this, &EnemyAnimator::WalkAnimationStart));
    _enabledSubscriptions.push_back(_meleeEnemy->WalkEnded.Subscribe(this, &EnemyAnimator::WalkAnimationEnd));
  }
  if (_animator) {
    _animator->SetBool(DEAD_ID, false);
    _animator->ResetTrigger(ATTACK_ID);
    _animator->ResetTrigger(GETHIT_ID);
  }
  SetSpritesOpacity(1);
}

// Dropping the subscription handles is what leaves the events; OnEnable fills the list afresh.
void EnemyAnimator::OnDisable() { _enabledSubscriptions.clear(); }

void EnemyAnimator::OnEnemyAttacked(Enemy* enemy, int) {
  if (enemy && enemy == _myEnemy.get()) AttackAnimation();
}

void EnemyAnimator::OnHealthChanged(int hp) {
  // From 10 to 4 plays the hit alone, from 4 to 0 both the hit and the death, and a second 0 the
  // death alone. A rise plays neither but still moves the baseline.
  if (hp < _lastHealth) DamagedAnimation();
  if (hp <= 0) DieAnimation();
  _lastHealth = hp;
}

void EnemyAnimator::AttackAnimation() {
  if (_animator) _animator->SetTrigger(ATTACK_ID);
}

void EnemyAnimator::DamagedAnimation() {
  if (_animator) _animator->SetTrigger(GETHIT_ID);
}

void EnemyAnimator::DieAnimation() {
  if (_animator) _animator->SetBool(DEAD_ID, true);
  if (!view) return;
  for (engine::SpriteRenderer* sprite : view->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
    engine::Ref<engine::SpriteRenderer> target = sprite;
    // DieAnimation can run again while health stays at 0; without this kill, fades would pile up
    // on one sprite. The new fade waits out its delay again and starts from the opacity reached so
    // far.
    engine::Tween::KillAll(sprite, false, kDeadFade);
    engine::Color faded = sprite->color;
    faded.a = 0;
    engine::Tween::To<engine::Color>(
        sprite, [target] { return target->color; }, [target](engine::Color c) { target->color = c; }, faded,
        _deadFadeTime)
        .SetDelay(_deadFadeDelay)
        .SetName(kDeadFade);
  }
}

void EnemyAnimator::SetSpritesOpacity(float alpha) {
  if (!view) return;
  for (engine::SpriteRenderer* sprite : view->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
    // The fade has to go first, or it would overwrite the opacity set on the next line.
    engine::Tween::KillAll(sprite, false, kDeadFade);
    sprite->color.a = alpha;
  }
}

void EnemyAnimator::WalkAnimationStart() {
  if (!walkPivotPoint) return;
  engine::TransformTween::RotateLocal(walkPivotPoint.get(), {0, 0, walkMaxRotation}, walkLoopTime)
      .SetEase(walkLoopCurve)
      .SetLoops(-1, engine::LoopType::Restart);
}

void EnemyAnimator::WalkAnimationEnd() {
  if (!walkPivotPoint) return;
  // The wobble loops without end, so it must be killed before the turn back, or both would drive
  // the same rotation.
  engine::Tween::KillAll(walkPivotPoint.get());
  engine::TransformTween::RotateLocal(walkPivotPoint.get(), {0, 0, 0}, kWalkBackTime);
}

}  // namespace Game
