#pragma once
// Game::FireDOTEffect — fire damage over time on an enemy, set by the area attack's fire perk:
// `damage` health per tick for `turnsRemaining` ticks. Ticks like DOTEffect but never spreads.
// At most one per object (GetOrAddEffect); the tick removes it by destroying the component.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace Game {

class FireDOTEffect : public engine::Component {
 public:
  int turnsRemaining = 0;
  int damage = 0;

  static void Describe(engine::Fields<FireDOTEffect> f);
};

}  // namespace Game
