/*
 * Toggles the arena tab from a button tap.
 */
#include "game/ArenaMode/Views/OpenArenaModeButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/ArenaMode/Views/ArenaModePanel.h"
#include "game/Menu/Managers/MenuManager.h"

ENGINE_REGISTER(Game::OpenArenaModeButton);

namespace Game {

// Needs a Button on the same object.
void OpenArenaModeButton::Awake() { gameObject()->GetComponent<engine::Button>()->onClick.Join(this, &OpenArenaModeButton::OnClick); }

void OpenArenaModeButton::OnClick() {
  // A tap does nothing when the menu has no such panel.
  if (ArenaModePanel* panel = MenuManager::GetPanel<ArenaModePanel>()) panel->SetEnabled(!panel->IsEnabled(), false);
}

}  // namespace Game
