/*
 * Keeps the canvas found at the first frame and hides its top-level panels on request.
 * BasePanel::SetEnabled calls in here before showing a panel alone, and the hiding goes back
 * through SetEnabled, so each hidden panel raises its own event.
 */
#include "game/Menu/Managers/MenuManager.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/Menu/Views/BasePanel.h"

ENGINE_REGISTER(Game::MenuManager);

namespace Game {

void MenuManager::Start() {
  _canvas = GetComponentInChildren<engine::Canvas>(false);
  SetStatus(Status::Ready);
}

void MenuManager::DisableAllMenus(BasePanel* except) {
  engine::Canvas* canvas = instance->_canvas.get();
  if (!canvas) {
    engine::Log::Warning(
        "MenuManager.DisableAllMenus: no canvas before the menu manager's first frame; "
        "no panel was hidden");
    return;
  }
  // Collected first: a PanelDisabled listener may change the children.
  std::vector<engine::Ref<BasePanel>> panels;
  engine::Transform* root = canvas->transform();
  for (int i = 0; i < root->childCount(); ++i) {
    BasePanel* panel = root->GetChild(i)->gameObject()->GetComponent<BasePanel>();
    if (panel && panel != except && !panel->alwaysEnabled) panels.emplace_back(panel);
  }
  for (auto& panel : panels) {
    // Checked again because a listener called for an earlier panel may have destroyed this one.
    if (panel) panel->SetEnabled(false, false);
  }
}

}  // namespace Game
