/*
 * Switches a panel's object on or off and tells its listeners.
 */
#include "game/Menu/Views/BasePanel.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Menu/Managers/MenuManager.h"

ENGINE_REGISTER(Game::BasePanel);

namespace Game {

void BasePanel::Describe(engine::Fields<BasePanel> f) { f.Add("alwaysEnabled", &BasePanel::alwaysEnabled); }

void BasePanel::SetEnabled(bool value, bool disableOther) {
  // Runs before this panel is activated, so PanelEnabled listeners find the others already hidden.
  if (value && disableOther) MenuManager::DisableAllMenus(this);
  gameObject()->SetActive(value);
  if (value)
    PanelEnabled.Raise(*this);
  else
    PanelDisabled.Raise(*this);
}

// Reads the object's own flag, so a panel under an inactive parent can still give true.
bool BasePanel::IsEnabled() const { return gameObject()->activeSelf(); }

}  // namespace Game
