/*
 * Changes an enemy's damage and later undoes it, using the stored amount and the applied flag to
 * pair the two.
 */
#include "game/StatusEffects/DamageBuffEffect.h"

#include "engine/core/Numbers.h"
#include "engine/data/TypeRegistry.h"
#include "game/Enemies/Enemy.h"

ENGINE_REGISTER(Game::DamageBuffEffect);

namespace Game {

void DamageBuffEffect::Describe(engine::Fields<DamageBuffEffect> f) {
  f.Add("turnsRemaining", &DamageBuffEffect::turnsRemaining);
  f.Add("damageMultiplier", &DamageBuffEffect::damageMultiplier);
  f.Add("applied", &DamageBuffEffect::applied);
  f.Add("damageChange", &DamageBuffEffect::damageChange);
}

void DamageBuffEffect::ApplyChange(Enemy& enemy) {
  // A second run would compute from the already changed damage and overwrite the amount TakeBack
  // needs.
  if (applied) return;
  int& damage = enemy.enemyConfig.damage;
  // Damage 10 with multiplier -0.25 gives -2.5, rounded to -2: damage becomes 8, and TakeBack
  // returns it to 10.
  damageChange = engine::RoundToInt(damageMultiplier * static_cast<float>(damage));
  damage = engine::AddSaturated(damage, damageChange);
  applied = true;
}

void DamageBuffEffect::TakeBack(Enemy& enemy) {
  if (!applied) return;
  enemy.enemyConfig.damage -= damageChange;
  damageChange = 0;
  applied = false;
}

}  // namespace Game
