#pragma once
// Game::DamageBuffEffect — a temporary change of an enemy's attack damage (enemyConfig.damage) by
// the fraction `damageMultiplier` of it (negative: lowered), taken back after `turnsRemaining`
// ticks of SpecialEffectsManager.
//
// The change and its removal go through this component, so the removal gives back exactly the
// damage the enemy had before: ApplyChange adds round(damageMultiplier * damage) (single
// precision, ties to even) and remembers that amount in `damageChange`; TakeBack subtracts the
// remembered amount. (Recomputing the amount from the changed damage would drift: damage 3 with
// multiplier -0.5 would become 1 and stay 1.)
//
// Use (the chain attack, on an enemy without one):
//   auto& buff = GetOrAddEffect<DamageBuffEffect>(*enemy.gameObject());
//   buff.damageMultiplier = s; buff.turnsRemaining = 1; buff.ApplyChange(enemy);
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace Game {

class Enemy;

class DamageBuffEffect : public engine::Component {
 public:
  int turnsRemaining = 0;
  float damageMultiplier = 0.0f;
  // The change has been made to the enemy's damage (and not yet taken back).
  bool applied = false;
  // The amount added to the enemy's damage by ApplyChange (negative when lowered).
  int damageChange = 0;

  // When not `applied`: adds round(damageMultiplier * enemyConfig.damage) to the enemy's damage,
  // stores it in `damageChange` and sets `applied`. When already applied: nothing.
  void ApplyChange(Enemy& enemy);
  // When `applied`: subtracts `damageChange` from the enemy's damage and clears `applied` and
  // `damageChange`. Otherwise nothing. Does not remove the component.
  void TakeBack(Enemy& enemy);

  static void Describe(engine::Fields<DamageBuffEffect> f);
};

}  // namespace Game
