#pragma once
// Game::DodgeEffect — dodges on the hero: an enemy hit that lands while `dodgesLeft` >= 1 deals
// no damage and uses one up (the enemy hit rule, EnemyHit). Set by the dodge perks through
// GetOrAddEffect; never removed, so the count carries from turn to turn and fight to fight.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace Game {

class DodgeEffect : public engine::Component {
 public:
  int dodgesLeft = 0;

  static void Describe(engine::Fields<DodgeEffect> f);
};

}  // namespace Game
