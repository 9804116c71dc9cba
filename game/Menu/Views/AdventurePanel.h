#pragma once
// Game::AdventurePanel — the panel that holds the map's controls: shown exactly in Story mode, by
// every GameModeManager::ChangeGameMode. No behaviour of its own.
#include "engine/data/Fields.h"
#include "game/Menu/Views/BasePanel.h"

namespace Game {

class AdventurePanel : public BasePanel {
 public:
  static void Describe(engine::Fields<AdventurePanel> f) { BasePanel::Describe(f); }
};

}  // namespace Game
