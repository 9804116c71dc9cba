/*
 * Registers the component and ties its two separate counters, turns and hits, to their data names.
 */
#include "game/StatusEffects/ImmunityEffect.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::ImmunityEffect);

namespace Game {

void ImmunityEffect::Describe(engine::Fields<ImmunityEffect> f) {
  f.Add("turnsRemaining", &ImmunityEffect::turnsRemaining);
  f.Add("hitsRemaining", &ImmunityEffect::hitsRemaining);
}

}  // namespace Game
