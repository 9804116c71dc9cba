#pragma once
// Game::PerksConfig — every perk of the game.
//
//   {"type": "PerksConfig", "name": "PerksConfig", "allPerks": [{...}, ...]}
//
// A perk's position in allPerks is its identity in the save ("perksOwned"); the records are read
// in place (owned perks point at them), so the array is never resized at run time.
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "game/Perks/Config/PerkConfig.h"

namespace Game {

class PerksConfig : public engine::Asset {
 public:
  std::vector<PerkConfig> allPerks;

  // The position of this very record in allPerks (first match by identity), -1 when it is not one.
  int IndexOf(const PerkConfig& perk) const;

  static void Describe(engine::Fields<PerksConfig> f);
};

}  // namespace Game
