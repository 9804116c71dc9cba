/*
 * Drives one camera's enabled state from two menu panels. Awake stores the camera and the panels,
 * subscribes the same handler to both events of each panel it found, and sets the starting state;
 * each later event recomputes that state from both panels.
 */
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
    _subscriptions.push_back(panel->PanelEnabled.Subscribe(this, &PlayableCharacterPreviewCamera::OnPanelChanged));
    _subscriptions.push_back(panel->PanelDisabled.Subscribe(this, &PlayableCharacterPreviewCamera::OnPanelChanged));
  }
  // The events report only later changes, so a panel already enabled by now is picked up here.
  Apply();
}

void PlayableCharacterPreviewCamera::OnPanelChanged(BasePanel&) { Apply(); }

void PlayableCharacterPreviewCamera::Apply() {
  // Both panels are read again whichever one raised the event, so closing one while the other is
  // open gives false || true and the camera stays on.
  const bool shown = (characters_ && characters_->IsEnabled()) || (evolution_ && evolution_->IsEnabled());
  _camera->SetEnabled(shown);
}

}  // namespace Game
