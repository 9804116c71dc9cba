/*
 * Binds the tooltip's text label to its data key, through which CombatPerksView later writes the
 * description.
 */
#include "game/Perks/Views/CombatPerksTooltip.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(Game::CombatPerksTooltip);

namespace Game {

void CombatPerksTooltip::Describe(engine::Fields<CombatPerksTooltip> f) {
  f.Add("description", &CombatPerksTooltip::description);
}

}  // namespace Game
