#pragma once
// Game::SettingsPanel — the main menu's settings: the three toggles, the language and close
// (SettingsPanelBase). The main panel's settings button shows it over the menu.
#include "game/Menu/Views/SettingsPanelBase.h"

namespace Game {

class SettingsPanel : public SettingsPanelBase {
 public:
  static void Describe(engine::Fields<SettingsPanel> f) { SettingsPanelBase::Describe(f); }
};

}  // namespace Game
