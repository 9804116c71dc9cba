#pragma once
// Game::EvolutionStep — one rank of the evolution tree: its name (a translation term) and its three
// upgrade tracks, each bought in list order. An empty track counts as full from the start.
#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "game/EvolutionTree/Config/EvolutionUpgrade.h"

namespace Game {

struct EvolutionStep {
  std::string rank;
  std::vector<EvolutionUpgrade> maxHealthUpgrades;
  std::vector<EvolutionUpgrade> damageUpgrades;
  std::vector<EvolutionUpgrade> defenceUpgrades;

  // The number of upgrades of the three tracks together.
  int UpgradeCount() const;

  static void Describe(engine::Fields<EvolutionStep> f);
};

}  // namespace Game
