/*
 * Adds up the lengths of a rank's three tracks; EvolutionTreeConfig sums these counts over earlier
 * ranks, and the progress bar uses one as its full length.
 */
#include "game/EvolutionTree/Config/EvolutionStep.h"

namespace Game {

int EvolutionStep::UpgradeCount() const {
  return static_cast<int>(maxHealthUpgrades.size() + damageUpgrades.size() + defenceUpgrades.size());
}

void EvolutionStep::Describe(engine::Fields<EvolutionStep> f) {
  f.Add("rank", &EvolutionStep::rank);
  f.Add("maxHealthUpgrades", &EvolutionStep::maxHealthUpgrades);
  f.Add("damageUpgrades", &EvolutionStep::damageUpgrades);
  f.Add("defenceUpgrades", &EvolutionStep::defenceUpgrades);
}

}  // namespace Game
