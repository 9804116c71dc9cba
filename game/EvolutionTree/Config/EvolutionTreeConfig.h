#pragma once
// Game::EvolutionTreeConfig — the ranks of the evolution tree, in order, and the currency every
// upgrade is paid in.
//
//   {"type": "EvolutionTreeConfig", "name": "EvolutionTreeConfig", "upgradeCurrency": "Coins",
//    "finalTitle": "evolution_rank_final",
//    "evolutionSteps": [{"rank": "evolution_rank_1", "maxHealthUpgrades": [{"price": 50, "bonus": 10}, ...],
//                        "damageUpgrades": [...], "defenceUpgrades": [...]}, ...]}
//
// `rank` and `finalTitle` are translation terms; `finalTitle` is shown as the next rank's title
// while the player is on the last rank.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "game/Currency/Config/CurrencyTypeConfig.h"
#include "game/EvolutionTree/Config/EvolutionStep.h"

namespace Game {

class EvolutionTreeConfig : public engine::Asset {
 public:
  engine::Ref<CurrencyTypeConfig> upgradeCurrency;
  std::vector<EvolutionStep> evolutionSteps;
  std::string finalTitle;

  // The upgrades of ranks 0 to rank - 1 together (0 for rank 0).
  int UpgradesBefore(int rank) const;

  static void Describe(engine::Fields<EvolutionTreeConfig> f);
};

}  // namespace Game
