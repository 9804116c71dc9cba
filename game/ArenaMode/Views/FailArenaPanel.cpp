/*
 * Adds an upgrade button to the shared arena result panel.
 */
#include "game/ArenaMode/Views/FailArenaPanel.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/MainPanel.h"

ENGINE_REGISTER(Game::FailArenaPanel);

namespace Game {

void FailArenaPanel::Describe(engine::Fields<FailArenaPanel> f) {
  ArenaResultPanel::Describe(f);
  f.Add("_upgradeButton", &FailArenaPanel::_upgradeButton);
}

void FailArenaPanel::OnUpgradeClicked() {
  // Exit comes first because it brings up the main menu, on which the evolution tab is then
  // opened.
  OnExitClicked();
  if (MainPanel* menu = MenuManager::GetPanel<MainPanel>()) menu->OnEvolutionButtonClicked();
}

}  // namespace Game
