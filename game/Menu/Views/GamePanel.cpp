/*
 * Opens the in-run settings from a button on the game screen. The button reference must be set
 * before Awake, which dereferences it.
 */
#include "game/Menu/Views/GamePanel.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/SettingsGameplayPanel.h"

ENGINE_REGISTER(Game::GamePanel);

namespace Game {

void GamePanel::Describe(engine::Fields<GamePanel> f) {
  BasePanel::Describe(f);
  f.Add("_settingsButton", &GamePanel::_settingsButton);
}

void GamePanel::Awake() { ListenWhileEnabled(_settingsButton->onClick, &GamePanel::OnSettingsButtonClicked); }

void GamePanel::OnSettingsButtonClicked() {
  // The false leaves this panel visible under the settings; if no settings panel is found, the
  // click changes nothing.
  if (SettingsGameplayPanel* settings = MenuManager::GetPanel<SettingsGameplayPanel>())
    settings->SetEnabled(true, false);
}

void GamePanel::OnRestartButtonClicked() { engine::Log::Info("Logic not implemented yet."); }

}  // namespace Game
