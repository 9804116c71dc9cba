#pragma once
// Game::DOTEffectIcon — on an enemy's interface: the turns left of the enemy's DOTEffect, shown
// while it carries one (EffectTurnsIcon).
#include "game/StatusEffects/Views/EffectTurnsIcon.h"

namespace Game {

class DOTEffectIcon : public EffectTurnsIcon {
 protected:
  std::optional<int> EffectTurns() const override;
};

}  // namespace Game
