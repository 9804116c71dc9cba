/*
 * Passes clicks on its object's Button to the panel, as show or hide according to `_open`.
 */
#include "game/EvolutionTree/Views/EvolutionTreeButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/EvolutionTree/Views/EvolutionTreePanel.h"

ENGINE_REGISTER(Game::EvolutionTreeButton);

namespace Game {

void EvolutionTreeButton::Describe(engine::Fields<EvolutionTreeButton> f) {
  f.Add("_panel", &EvolutionTreeButton::_panel);
  f.Add("_open", &EvolutionTreeButton::_open);
}

void EvolutionTreeButton::Awake() {
  // Needs a Button on the same object; the subscription is held in `_clicked`.
  _clicked = GetComponent<engine::Button>()->onClick.Subscribe(this, &EvolutionTreeButton::OnClick);
}

void EvolutionTreeButton::Start() {
  // A closing button leaves the panel alone here, so just the opening one sets its initial state.
  if (_open) _panel->SetEnabled(false, false);
}

void EvolutionTreeButton::OnClick() { _panel->SetEnabled(_open, false); }

}  // namespace Game
