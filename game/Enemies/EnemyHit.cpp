#include "game/Enemies/EnemyHit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTween.h"
#include "game/Defence/Defence.h"
#include "game/Enemies/Enemy.h"
#include "game/Health/Health.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "game/ObjectPool/PooledEffects.h"
#include "game/Player/Player.h"
#include "game/StatusEffects/DodgeEffect.h"
#include "game/StatusEffects/ImmunityEffect.h"

namespace Game {

namespace {
constexpr const char* kDodgeMove = "Dodge";
}  // namespace

int EnemyHit::HitDamage(int damage, int defence, bool fullDefence) {
  // clamp(damage, 0, defence) with a negative defence treated as 0, so the clamp is well formed.
  const int absorbed = std::clamp(damage, 0, std::max(defence, 0));
  const int d = damage - absorbed;
  return std::max(d, fullDefence ? 0 : 1);
}

int EnemyHit::Land(Enemy& enemy, Player& hero) {
  engine::GameObject& heroObject = *hero.gameObject();
  Defence* defence = heroObject.GetComponent<Defence>();
  Health* health = heroObject.GetComponent<Health>();
  if (!defence || !health) throw engine::MissingReference("EnemyHit: the hero has no Health or Defence");
  int d = HitDamage(enemy.enemyConfig.damage, defence->currentDefence(), defence->fullDefence);

  if (auto* dodge = heroObject.GetComponent<DodgeEffect>(); dodge && dodge->dodgesLeft >= 1) {
    dodge->dodgesLeft -= 1;
    // A dodge still under way is finished first (the hero back in its place): the new move reads
    // its start when it begins, and from a point mid-dodge the hero would end up off its place.
    engine::Tween::CompleteAll(heroObject.transform(), kDodgeMove);
    engine::TransformTween::MoveBy(heroObject.transform(), engine::Vector3{-0.25f, 0.0f, 0.0f}, 0.3f)
        .SetEase(engine::Ease::OutCubic)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetName(kDodgeMove);
    d = 0;
  }
  if (auto* immunity = heroObject.GetComponent<ImmunityEffect>()) {
    if (immunity->turnsRemaining > 0) {
      d = 0;
    } else if (immunity->hitsRemaining >= 1) {
      immunity->hitsRemaining -= 1;
      d = 0;
    }
  }
  health->SetCurrentHealth(engine::SubtractSaturated(health->currentHealth(), d));
  return d;
}

engine::Vector3 EnemyHit::AimPoint(const Player& hero) {
  const float u = engine::Random::Range(0.5f, 1.25f);
  return hero.transform()->position() + engine::Vector3::up() * u + engine::Vector3::right() * 0.5f;
}

void EnemyHit::SpawnParticle(const engine::Ref<engine::GameObject>& particle, engine::Vector3 at,
                             PooledEffects& effects) {
  if (!particle) {
    engine::Log::Warning("EnemyHit: the enemy has no hit particle template; the hit shows none");
    return;
  }
  effects.Spawn(*particle, at);
}

}  // namespace Game
