#pragma once
// Game::EnemyHit — the rule for one enemy hit landing on the hero, shared by melee swings and
// arrows.
//
// HitDamage(damage, defence, fullDefence) — the damage before dodges and immunity:
//   d = damage - clamp(damage, 0, defence); without full defence at least 1; with full defence
//   at least 0. So 10 on defence 4 deals 6, on 10 or 12 deals 1 (0 in full defence); damage 0
//   deals 1. A negative damage (after a strong damage change) deals 1, or 0 in full defence: a
//   hit never heals the hero.
//
// Land(enemy, hero), in this order: the damage d from the enemy's enemyConfig.damage and the
// hero's Defence read now; a DodgeEffect with dodgesLeft >= 1 loses one, the hero makes a dodge
// move (-0.25 along x over 0.3 s, OutCubic, out and back; a dodge move still under way is
// completed first, so overlapping dodges leave the hero where it stood) and d = 0; then an
// ImmunityEffect with turnsRemaining > 0 gives d = 0, or else one with hitsRemaining >= 1 loses
// one and gives d = 0 (so one hit may use both a dodge and an immunity hit); the hero's health
// becomes current - d through its setter (DamageReceived(d) even for 0). Returns d. The caller
// shows the particle and raises Enemy::EnemyAttacked.
//
// AimPoint(hero): where a hit or an arrow lands: the hero's world position + up * u + right * 0.5,
// u a uniform draw from [0.5, 1.25].
// SpawnParticle(particle, at, effects): a pooled copy of the template `particle` at `at` (default
// rotation, no parent), kept by `effects`; without a template nothing is shown (one warning).
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace Game {

class Enemy;
class Player;
class PooledEffects;

class EnemyHit {
 public:
  static int HitDamage(int damage, int defence, bool fullDefence);
  static int Land(Enemy& enemy, Player& hero);
  static engine::Vector3 AimPoint(const Player& hero);
  static void SpawnParticle(const engine::Ref<engine::GameObject>& particle, engine::Vector3 at,
                            PooledEffects& effects);
};

}  // namespace Game
