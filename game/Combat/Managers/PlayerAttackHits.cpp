// PlayerAttackManager: what a hit does beyond its own damage, by attack kind — the chain's debuff
// and jumps, the area's splash, fire and kill bonus, and the damage over time.
//
// Order matters here as in the shot loop: every random draw comes from the one generator, so the
// chain's extra-jump roll must come after the shot's aim and critical draws, and the consequences
// of one hit must run before the next shot is aimed. Moving a draw gives a seeded fight other
// outcomes.
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "game/Combat/Managers/PlayerAttackManager.h"
#include "game/Combat/Managers/PlayerAttackWave.h"
#include "game/Defence/Defence.h"
#include "game/Enemies/Enemy.h"
#include "game/Gems/Config/GemEffectConfig.h"
#include "game/Health/Health.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "game/Perks/PerkEffectType.h"
#include "game/Player/Config/PlayerConfig.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/StatusEffects/DOTEffect.h"
#include "game/StatusEffects/DamageBuffEffect.h"
#include "game/StatusEffects/FireDOTEffect.h"
#include "game/StatusEffects/GetOrAddEffect.h"

namespace Game {

using engine::Vector3;
using PlayerAttack::Sum;
using PlayerAttack::Wave;

void PlayerAttackManager::ApplyConsequences(const AttackPlan& plan, Enemy& target) {
  switch (plan.kind) {
    case AttackKind::Plain: return;
    case AttackKind::Chain: ChainHit(target, *plan.config.As<ChainAttackGemEffectConfig>()); return;
    case AttackKind::Area: AreaHit(target, *plan.config.As<AOEAttackGemEffectConfig>()); return;
    case AttackKind::DamageOverTime: AddDOTDamage(target, *plan.config.As<DOTAttackGemEffectConfig>()); return;
  }
}

void PlayerAttackManager::ChainHit(Enemy& target, const ChainAttackGemEffectConfig& config) {
  if (!target.GetComponent<DamageBuffEffect>()) {
    auto& buff = GetOrAddEffect<DamageBuffEffect>(*target.gameObject());
    buff.damageMultiplier = Sum(PerkEffectType::CHAIN_ATK_DEBUFF);
    buff.turnsRemaining = 1;
    buff.ApplyChange(target);
  }
  int k = config.jumpCount;
  // After the shot's own draws (see the top of this file).
  if (engine::Random::Value() < Sum(PerkEffectType::CHAIN_NEXT_CHANCE)) ++k;
  if (k >= 1) {
    const int damage =
        engine::RoundToInt(static_cast<float>(PlayerStatsManager::instance->GetDamage()) * config.damageMultiplier);
    ChainJumpDamage(target, k, damage);
  }
}

void PlayerAttackManager::ChainJumpDamage(Enemy& currentEnemy, int jumpCount, int damage) {
  const int jumpsLeft = jumpCount - 1;
  Enemy* newEnemy = GetNextEnemy(&currentEnemy);
  if (!newEnemy) return;
  const int finalDamage = CombatFormulas::FinalDamage(damage, currentEnemy.defence().currentDefence());
  int& pending = _accumulatedDamage[newEnemy];
  pending = engine::AddSaturated(pending, finalDamage);

  const ChainAttackConfig& chain = _playerConfig->chainAttack;
  engine::Ref<PlayerAttackManager> self(this);
  engine::Ref<Enemy> target(newEnemy);
  const int attackId = _attackId;
  if (!chain.chainParticle) {  // a config without one was reported at load: the jump lands unseen
    engine::Tween::DelayedCall(
        chain.jumpTime,
        [self, target, finalDamage, jumpsLeft, damage, attackId] {
          if (self) self->LandChainJump(target, {}, finalDamage, jumpsLeft, damage, attackId);
        },
        this);
    return;
  }
  engine::GameObject* particle = ObjectPoolManager::instance->Spawn(
      *chain.chainParticle->gameObject(), currentEnemy.transform()->position() + Vector3::up());
  engine::Tween::KillAll(particle->transform());  // a resting copy carries no flight of another jump
  engine::Ref<engine::GameObject> particleRef(particle);
  engine::TransformTween::Move(particle->transform(), newEnemy->transform()->position() + Vector3::up(), chain.jumpTime)
      .OnComplete([self, target, particleRef, finalDamage, jumpsLeft, damage, attackId] {
        if (self) self->LandChainJump(target, particleRef, finalDamage, jumpsLeft, damage, attackId);
      });
}

void PlayerAttackManager::LandChainJump(engine::Ref<Enemy> newEnemy, engine::Ref<engine::GameObject> particle,
                                        int finalDamage, int jumpsLeft, int damage, int attackId) {
  if (particle) ObjectPoolManager::instance->Despawn(*particle);
  if (!newEnemy) return;  // the enemy is gone: the chain ends
  if (attackId == _attackId) {
    int& pending = _accumulatedDamage[newEnemy.get()];
    pending = engine::SubtractSaturated(pending, finalDamage);
  }
  Health& health = newEnemy->health();
  health.SetCurrentHealth(engine::SubtractSaturated(health.currentHealth(), finalDamage));
  if (jumpsLeft > 0) ChainJumpDamage(*newEnemy, jumpsLeft, damage);
}

void PlayerAttackManager::AreaHit(Enemy& target, const AOEAttackGemEffectConfig& config) {
  DealAOEDamage(target, config);
  AddFireDOTDamage(target);
  if (target.health().currentHealth() <= 0) {
    _killBonusDamage = CombatFormulas::KillBonus(Sum(PerkEffectType::AOE_KILL_BONUS),
                                                 PlayerStatsManager::instance->GetPermanentDamage());
  }
}

void PlayerAttackManager::DealAOEDamage(Enemy& currentEnemy, const AOEAttackGemEffectConfig& config) {
  const PlayerStatsManager& stats = *PlayerStatsManager::instance;
  const Vector3 centre = currentEnemy.transform()->position();
  const EnemyList wave = Wave();  // a setter's listeners may change the list
  for (const engine::Ref<Enemy>& ref : wave) {
    Enemy* enemy = ref.get();
    if (!enemy || enemy == &currentEnemy || !IsLiving(*enemy)) continue;
    if (Vector3::Distance(enemy->transform()->position(), centre) > config.range) continue;
    const int splash =
        CombatFormulas::SplashDamage(stats.GetDamage(), config.aoeDamageMultiplier, stats.GetPermanentDamage(),
                                     Sum(PerkEffectType::AOE_ATK_BONUS), enemy->defence().currentDefence());
    Health& health = enemy->health();
    health.SetCurrentHealth(engine::SubtractSaturated(health.currentHealth(), splash));
  }
}

void PlayerAttackManager::AddFireDOTDamage(Enemy& currentEnemy) {
  if (!IsLiving(currentEnemy)) return;
  const int damage = CombatFormulas::FireDamage(Sum(PerkEffectType::AOE_DOTBONUS));
  if (damage <= 0) return;
  auto& fire = GetOrAddEffect<FireDOTEffect>(*currentEnemy.gameObject());
  fire.damage = damage;
  fire.turnsRemaining = 2;
}

void PlayerAttackManager::AddDOTDamage(Enemy& currentEnemy, const DOTAttackGemEffectConfig& config) {
  if (!IsLiving(currentEnemy)) return;
  const PlayerStatsManager& stats = *PlayerStatsManager::instance;
  auto& dot = GetOrAddEffect<DOTEffect>(*currentEnemy.gameObject());
  dot.damage = CombatFormulas::DotDamage(stats.GetDamage(), config.dotDamageMultiplier, stats.GetPermanentDamage(),
                                         Sum(PerkEffectType::DOT_ATK));
  dot.turnsRemaining = CombatFormulas::DotTurns(config.dotTurnCount, Sum(PerkEffectType::DOT_DURATION));
  dot.maxTurns = dot.turnsRemaining;
}

}  // namespace Game
