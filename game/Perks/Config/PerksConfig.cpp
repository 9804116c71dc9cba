/*
 * Looks a perk up by address rather than by value, so a copy with equal fields gives -1, and
 * registers the perk list as a data field.
 */
#include "game/Perks/Config/PerksConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::PerksConfig);

namespace Game {

int PerksConfig::IndexOf(const PerkConfig& perk) const {
  for (size_t i = 0; i < allPerks.size(); ++i) {
    if (&allPerks[i] == &perk) return static_cast<int>(i);
  }
  return -1;
}

void PerksConfig::Describe(engine::Fields<PerksConfig> f) { f.Add("allPerks", &PerksConfig::allPerks); }

}  // namespace Game
