#pragma once
// Game::BasePanel — base of every screen of the game: a component on an object under the UI root,
// shown and hidden only through SetEnabled. A panel's visibility is its object's active flag.
//
// - SetEnabled(value, disableOther): with both true, first hides the other top-level panels
//   (MenuManager::DisableAllMenus(this)); then sets its own object active (value) or inactive and
//   raises PanelEnabled(*this) or PanelDisabled(*this) — also when nothing changed, and also on a
//   panel that was already hidden. (It hides Behaviour::SetEnabled: a panel is never switched by
//   its component's enabled flag.)
// - IsEnabled(): whether the panel's own object is active.
// - `alwaysEnabled`: DisableAllMenus never hides this panel.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Fields.h"

namespace Game {

class BasePanel : public engine::Behaviour {
 public:
  engine::Event<BasePanel&> PanelEnabled;
  engine::Event<BasePanel&> PanelDisabled;
  bool alwaysEnabled = false;

  void SetEnabled(bool value, bool disableOther);
  bool IsEnabled() const;

  static void Describe(engine::Fields<BasePanel> f);
};

}  // namespace Game
