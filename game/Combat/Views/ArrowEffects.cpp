/*
 * Switches off an arrow's attack looks, so that a pooled arrow reused for another attack kind does
 * not keep the look of its last flight.
 */
#include "game/Combat/Views/ArrowEffects.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::ArrowEffects);

namespace Game {

void ArrowEffects::ClearEffects() {
  for (const engine::Ref<engine::GameObject>& child : {ChainEffect, AOEEffect, DOTEffect}) {
    if (child) child->SetActive(false);
  }
}

void ArrowEffects::Describe(engine::Fields<ArrowEffects> f) {
  f.Add("ChainEffect", &ArrowEffects::ChainEffect);
  f.Add("AOEEffect", &ArrowEffects::AOEEffect);
  f.Add("DOTEffect", &ArrowEffects::DOTEffect);
}

}  // namespace Game
