/*
 * Binds the icon's button and image to their data keys, so the template that CombatPerksView
 * copies can supply both references.
 */
#include "game/Perks/Views/CombatPerkButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER(Game::CombatPerkButton);

namespace Game {

void CombatPerkButton::Describe(engine::Fields<CombatPerkButton> f) {
  f.Add("button", &CombatPerkButton::button);
  f.Add("icon", &CombatPerkButton::icon);
}

}  // namespace Game
