/*
 * Gives EffectTurnsIcon::Check the turns of the nearest FireDOTEffect, searched from the icon's
 * object upwards; an empty result hides the icon.
 */
#include "game/StatusEffects/Views/FireDOTEffectIcon.h"

#include "engine/data/TypeRegistry.h"
#include "game/StatusEffects/FireDOTEffect.h"

ENGINE_REGISTER(Game::FireDOTEffectIcon);

namespace Game {

std::optional<int> FireDOTEffectIcon::EffectTurns() const {
  if (const FireDOTEffect* effect = FindInParents<FireDOTEffect>(*gameObject())) return effect->turnsRemaining;
  return std::nullopt;
}

}  // namespace Game
