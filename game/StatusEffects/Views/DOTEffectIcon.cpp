/*
 * Gives EffectTurnsIcon::Check the turns of the nearest DOTEffect, searched from the icon's object
 * upwards; an empty result hides the icon.
 */
#include "game/StatusEffects/Views/DOTEffectIcon.h"

#include "engine/data/TypeRegistry.h"
#include "game/StatusEffects/DOTEffect.h"

ENGINE_REGISTER(Game::DOTEffectIcon);

namespace Game {

std::optional<int> DOTEffectIcon::EffectTurns() const {
  if (const DOTEffect* effect = FindInParents<DOTEffect>(*gameObject())) return effect->turnsRemaining;
  return std::nullopt;
}

}  // namespace Game
