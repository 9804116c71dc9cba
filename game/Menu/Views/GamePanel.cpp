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

void GamePanel::OnEnable() { _settingsButton->onClick.Join(this, &GamePanel::OnSettingsButtonClicked); }

void GamePanel::OnDisable() {
  if (_settingsButton) _settingsButton->onClick.Leave(this, &GamePanel::OnSettingsButtonClicked);
}

void GamePanel::OnSettingsButtonClicked() {
  if (SettingsGameplayPanel* settings = MenuManager::GetPanel<SettingsGameplayPanel>()) settings->SetEnabled(true, false);
}

void GamePanel::OnRestartButtonClicked() { engine::Log::Info("Logic not implemented yet."); }

}  // namespace Game
