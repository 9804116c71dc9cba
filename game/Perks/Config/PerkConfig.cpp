/*
 * Ties the keys of a perk's data record to its fields; a key changed here no longer matches the
 * existing records.
 */
#include "game/Perks/Config/PerkConfig.h"

#include "engine/render/Sprite.h"

namespace Game {

void PerkConfig::Describe(engine::Fields<PerkConfig> f) {
  f.Add("id", &PerkConfig::id);
  f.Add("name", &PerkConfig::name);
  f.Add("description", &PerkConfig::description);
  f.Add("effectType", &PerkConfig::effectType);
  f.Add("value", &PerkConfig::value);
  f.Add("icon", &PerkConfig::icon);
}

}  // namespace Game
