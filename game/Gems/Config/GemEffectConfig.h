#pragma once
// Game::GemEffectConfig — what a link of a gem type does in combat, told apart by the concrete
// kind of the asset (dynamic_cast); the base has no fields and no operations. The five kinds
// derive from it directly, not from each other. Defaults are those of a new asset.
//
// - AttackGemEffectConfig: a plain attack; `damageMultiplier` scales the hero's damage.
// - ChainAttackGemEffectConfig: the hit then jumps `jumpCount` times to further enemies.
// - AOEAttackGemEffectConfig: enemies within `range` world units of the hit enemy take
//   `aoeDamageMultiplier` of the damage as splash.
// - DOTAttackGemEffectConfig: the hit leaves a damage-over-time effect of `dotDamageMultiplier`
//   of the damage per tick for `dotTurnCount` turns.
// - DefenceGemEffectConfig: the hero gains `flatDefenceBonus` plus `defenceStatMultiplier` times
//   its defence per score point for the turn.
// A heal type carries no effect config; which action a link triggers is decided by the combat
// managers' gem-type lists, not by the kind.
//
//   {"type": "ChainAttackGemEffectConfig", "name": "ChainEffect", "jumpCount": 2}
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"

namespace Game {

class GemEffectConfig : public engine::Asset {};

class AttackGemEffectConfig : public GemEffectConfig {
 public:
  float damageMultiplier = 1;
  static void Describe(engine::Fields<AttackGemEffectConfig> f);
};

class ChainAttackGemEffectConfig : public GemEffectConfig {
 public:
  float damageMultiplier = 1;
  int jumpCount = 1;
  static void Describe(engine::Fields<ChainAttackGemEffectConfig> f);
};

class AOEAttackGemEffectConfig : public GemEffectConfig {
 public:
  float damageMultiplier = 1;
  float range = 2;
  float aoeDamageMultiplier = 0.5f;
  static void Describe(engine::Fields<AOEAttackGemEffectConfig> f);
};

class DOTAttackGemEffectConfig : public GemEffectConfig {
 public:
  float damageMultiplier = 1;
  float dotDamageMultiplier = 0.2f;
  int dotTurnCount = 2;
  static void Describe(engine::Fields<DOTAttackGemEffectConfig> f);
};

class DefenceGemEffectConfig : public GemEffectConfig {
 public:
  int flatDefenceBonus = 8;
  float defenceStatMultiplier = 0;
  static void Describe(engine::Fields<DefenceGemEffectConfig> f);
};

}  // namespace Game
