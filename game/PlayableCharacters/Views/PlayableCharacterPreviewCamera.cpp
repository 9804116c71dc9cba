#include "game/PlayableCharacters/Views/PlayableCharacterPreviewCamera.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/EvolutionTree/Views/EvolutionTreePanel.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/PlayableCharacters/Views/PlayableCharactersPanel.h"

ENGINE_REGISTER(Game::PlayableCharacterPreviewCamera);

namespace Game {

void PlayableCharacterPreviewCamera::Awake() {
  _camera = GetComponent<engine::Camera>();
  characters_ = MenuManager::GetPanel<PlayableCharactersPanel>();
  evolution_ = MenuManager::GetPanel<EvolutionTreePanel>();
  for (BasePanel* panel : {characters_.get(), evolution_.get()}) {
    if (!panel) continue;
    panel->PanelEnabled.Join(this, &PlayableCharacterPreviewCamera::OnPanelChanged);
    panel->PanelDisabled.Join(this, &PlayableCharacterPreviewCamera::OnPanelChanged);
  }
  Apply();
}

void PlayableCharacterPreviewCamera::OnDestroy() {
  for (BasePanel* panel : {characters_.get(), evolution_.get()}) {
    if (!panel) continue;
    panel->PanelEnabled.Leave(this, &PlayableCharacterPreviewCamera::OnPanelChanged);
    panel->PanelDisabled.Leave(this, &PlayableCharacterPreviewCamera::OnPanelChanged);
  }
}

void PlayableCharacterPreviewCamera::OnPanelChanged(BasePanel&) { Apply(); }

void PlayableCharacterPreviewCamera::Apply() {
  const bool shown = (characters_ && characters_->IsEnabled()) || (evolution_ && evolution_->IsEnabled());
  _camera->SetEnabled(shown);
}

}  // namespace Game
