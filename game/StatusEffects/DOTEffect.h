#pragma once
// Game::DOTEffect — damage over time on an enemy: `damage` health per tick for `turnsRemaining`
// ticks (SpecialEffectsManager ticks once per turn). `maxTurns` is the duration set when the effect
// was made; a spread from a killed enemy copies it. At most one per object: setters get or add it
// (GetOrAddEffect) and overwrite all three fields; the tick removes it by destroying the component.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace Game {

class DOTEffect : public engine::Component {
 public:
  int turnsRemaining = 0;
  int maxTurns = 0;
  int damage = 0;

  static void Describe(engine::Fields<DOTEffect> f);
};

}  // namespace Game
