/*
 * Registers the component and ties its turn count and damage per tick to data names.
 */
#include "game/StatusEffects/FireDOTEffect.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::FireDOTEffect);

namespace Game {

void FireDOTEffect::Describe(engine::Fields<FireDOTEffect> f) {
  f.Add("turnsRemaining", &FireDOTEffect::turnsRemaining);
  f.Add("damage", &FireDOTEffect::damage);
}

}  // namespace Game
