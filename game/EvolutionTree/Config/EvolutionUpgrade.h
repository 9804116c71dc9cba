#pragma once
// Game::EvolutionUpgrade — one purchase of an evolution track: its price in the tree's currency
// and the points it adds to the hero's permanent stat.
#include "engine/data/Fields.h"

namespace Game {

struct EvolutionUpgrade {
  int price = 0;
  int bonus = 0;

  static void Describe(engine::Fields<EvolutionUpgrade> f);
};

}  // namespace Game
