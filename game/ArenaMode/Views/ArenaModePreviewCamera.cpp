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
  if (!_panel) return;
  _panel->PanelEnabled.Join(this, &ArenaModePreviewCamera::OnPanelEnabled);
  _panel->PanelDisabled.Join(this, &ArenaModePreviewCamera::OnPanelDisabled);
}

void ArenaModePreviewCamera::OnDestroy() {
  if (!MenuManager::instance || !_panel) return;
  _panel->PanelEnabled.Leave(this, &ArenaModePreviewCamera::OnPanelEnabled);
  _panel->PanelDisabled.Leave(this, &ArenaModePreviewCamera::OnPanelDisabled);
}

void ArenaModePreviewCamera::OnPanelEnabled(BasePanel&) { _camera->SetEnabled(true); }
void ArenaModePreviewCamera::OnPanelDisabled(BasePanel&) { _camera->SetEnabled(false); }

}  // namespace Game
