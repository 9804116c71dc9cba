#pragma once
// Game::FireDOTEffectIcon — on an enemy's interface: the turns left of the enemy's FireDOTEffect,
// shown while it carries one (EffectTurnsIcon).
#include "game/StatusEffects/Views/EffectTurnsIcon.h"

namespace Game {

class FireDOTEffectIcon : public EffectTurnsIcon {
 protected:
  std::optional<int> EffectTurns() const override;
};

}  // namespace Game
