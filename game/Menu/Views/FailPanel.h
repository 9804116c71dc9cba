#pragma once
// Game::FailPanel — the result panel of a lost campaign level (LevelResultPanel): after the coins are
// banked, the same level reloads into the main menu (LevelManager::RestartLevel).
#include "game/Menu/Views/LevelResultPanel.h"

namespace Game {

class FailPanel : public LevelResultPanel {
 public:
  static void Describe(engine::Fields<FailPanel> f) { LevelResultPanel::Describe(f); }

 protected:
  void LevelStep() override;
};

}  // namespace Game
