/*
 * Switches a camera on and off with the arena tab. Awake looks up the camera on its own object and
 * the tab through MenuManager, then connects the tab's two events to one-line handlers.
 */
#include "game/ArenaMode/Views/ArenaModePreviewCamera.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/ArenaMode/Views/ArenaModePanel.h"
#include "game/Menu/Managers/MenuManager.h"

ENGINE_REGISTER(Game::ArenaModePreviewCamera);

namespace Game {

void ArenaModePreviewCamera::Describe(engine::Fields<ArenaModePreviewCamera>) {}

void ArenaModePreviewCamera::Awake() {
  _camera = gameObject()->GetComponent<engine::Camera>();
  _panel = MenuManager::GetPanel<ArenaModePanel>();
  // Without the panel nothing is subscribed, so the camera keeps its authored state.
  if (!_panel) return;
  _subscriptions.push_back(_panel->PanelEnabled.Subscribe(this, &ArenaModePreviewCamera::OnPanelEnabled));
  _subscriptions.push_back(_panel->PanelDisabled.Subscribe(this, &ArenaModePreviewCamera::OnPanelDisabled));
}

void ArenaModePreviewCamera::OnPanelEnabled(BasePanel&) { _camera->SetEnabled(true); }
void ArenaModePreviewCamera::OnPanelDisabled(BasePanel&) { _camera->SetEnabled(false); }

}  // namespace Game
