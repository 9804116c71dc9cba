/*
 * Switches the owned-perks panel on or off from a click. One class serves both directions: `_open`
 * fixes the state to set, so repeated clicks do not toggle.
 */
#include "game/Perks/Views/OwnedPerksButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/Perks/Views/OwnedPerksPanel.h"

ENGINE_REGISTER(Game::OwnedPerksButton);

namespace Game {

void OwnedPerksButton::Describe(engine::Fields<OwnedPerksButton> f) {
  f.Add("_panel", &OwnedPerksButton::_panel);
  f.Add("_open", &OwnedPerksButton::_open);
}

void OwnedPerksButton::Awake() {
  // The Button must sit on this same object; the result is used without a null test.
  _clicked = GetComponent<engine::Button>()->onClick.Subscribe(this, &OwnedPerksButton::OnClick);
}

void OwnedPerksButton::OnClick() { _panel->gameObject()->SetActive(_open); }

}  // namespace Game
