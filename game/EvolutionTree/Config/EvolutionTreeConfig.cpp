/*
 * Holds the tree's data and works out how many upgrades come before a given rank.
 */
#include "game/EvolutionTree/Config/EvolutionTreeConfig.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::EvolutionTreeConfig);

namespace Game {

int EvolutionTreeConfig::UpgradesBefore(int rank) const {
  int sum = 0;
  // Clamping lets any rank be asked for: with ranks of 3, 4 and 5 upgrades, rank 2 gives 7, rank
  // -1 gives 0 and rank 9 gives 12.
  const int end = std::clamp(rank, 0, static_cast<int>(evolutionSteps.size()));
  for (int i = 0; i < end; ++i) sum += evolutionSteps[static_cast<size_t>(i)].UpgradeCount();
  return sum;
}

void EvolutionTreeConfig::Describe(engine::Fields<EvolutionTreeConfig> f) {
  f.Add("upgradeCurrency", &EvolutionTreeConfig::upgradeCurrency);
  f.Add("evolutionSteps", &EvolutionTreeConfig::evolutionSteps);
  f.Add("finalTitle", &EvolutionTreeConfig::finalTitle);
}

}  // namespace Game
