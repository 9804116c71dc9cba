/*
 * Registers the concrete gem effect kinds and ties the field names used in content to their
 * members. Each kind lists its whole field set itself, since the kinds share only a base without
 * fields. A name in quotes is what assets are written with, so changing one means changing the
 * assets too.
 */
#include "game/Gems/Config/GemEffectConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::AttackGemEffectConfig);
ENGINE_REGISTER(Game::ChainAttackGemEffectConfig);
ENGINE_REGISTER(Game::AOEAttackGemEffectConfig);
ENGINE_REGISTER(Game::DOTAttackGemEffectConfig);
ENGINE_REGISTER(Game::DefenceGemEffectConfig);

namespace Game {

void AttackGemEffectConfig::Describe(engine::Fields<AttackGemEffectConfig> f) {
  f.Add("damageMultiplier", &AttackGemEffectConfig::damageMultiplier);
}

void ChainAttackGemEffectConfig::Describe(engine::Fields<ChainAttackGemEffectConfig> f) {
  // Bound to this class's own member: a field added to AttackGemEffectConfig does not appear here
  // by itself.
  f.Add("damageMultiplier", &ChainAttackGemEffectConfig::damageMultiplier);
  f.Add("jumpCount", &ChainAttackGemEffectConfig::jumpCount);
}

void AOEAttackGemEffectConfig::Describe(engine::Fields<AOEAttackGemEffectConfig> f) {
  f.Add("damageMultiplier", &AOEAttackGemEffectConfig::damageMultiplier);
  f.Add("range", &AOEAttackGemEffectConfig::range);
  f.Add("aoeDamageMultiplier", &AOEAttackGemEffectConfig::aoeDamageMultiplier);
}

void DOTAttackGemEffectConfig::Describe(engine::Fields<DOTAttackGemEffectConfig> f) {
  f.Add("damageMultiplier", &DOTAttackGemEffectConfig::damageMultiplier);
  f.Add("dotDamageMultiplier", &DOTAttackGemEffectConfig::dotDamageMultiplier);
  f.Add("dotTurnCount", &DOTAttackGemEffectConfig::dotTurnCount);
}

void DefenceGemEffectConfig::Describe(engine::Fields<DefenceGemEffectConfig> f) {
  f.Add("flatDefenceBonus", &DefenceGemEffectConfig::flatDefenceBonus);
  // At its default of 0 the hero's own defence adds nothing, which leaves the flat bonus alone.
  f.Add("defenceStatMultiplier", &DefenceGemEffectConfig::defenceStatMultiplier);
}

}  // namespace Game
