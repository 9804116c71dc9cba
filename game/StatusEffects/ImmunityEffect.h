#pragma once
// Game::ImmunityEffect — immunity of the hero to enemy hits (the enemy hit rule, EnemyHit):
// while `turnsRemaining` > 0 every hit deals no damage (SpecialEffectsManager counts it down once
// per turn; nothing in the game raises it); when it is 0, a hit with `hitsRemaining` >= 1 deals
// no damage and uses one up. The immunity perks add to `hitsRemaining` through GetOrAddEffect.
// Never removed.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace Game {

class ImmunityEffect : public engine::Component {
 public:
  int turnsRemaining = 0;
  int hitsRemaining = 0;

  static void Describe(engine::Fields<ImmunityEffect> f);
};

}  // namespace Game
