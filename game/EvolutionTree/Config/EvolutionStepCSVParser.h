#pragma once
// Game::EvolutionStepCSVParser — one row of a table describing the ranks (for authoring tools):
// per track the number of levels, the bonus of each and its cost. The game reads the ranks from
// EvolutionTreeConfig only; nothing in it builds or reads these rows.
#include <string>

#include "engine/data/Fields.h"

namespace Game {

struct EvolutionStepCSVParser {
  int number = 0;
  std::string rank;
  int maxHealthLevels = 0, maxHealthBonus = 0, maxHealthCost = 0;
  int damageLevels = 0, damageBonus = 0, damageCost = 0;
  int defenceLevels = 0, defenceBonus = 0, defenceCost = 0;

  static void Describe(engine::Fields<EvolutionStepCSVParser> f);
};

}  // namespace Game
