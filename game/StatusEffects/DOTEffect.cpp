/*
 * Registers the component and ties its three counters to data names; the counting down happens in
 * SpecialEffectsManager.
 */
#include "game/StatusEffects/DOTEffect.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::DOTEffect);

namespace Game {

void DOTEffect::Describe(engine::Fields<DOTEffect> f) {
  f.Add("turnsRemaining", &DOTEffect::turnsRemaining);
  f.Add("maxTurns", &DOTEffect::maxTurns);
  f.Add("damage", &DOTEffect::damage);
}

}  // namespace Game
