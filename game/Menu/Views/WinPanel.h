#pragma once
// Game::WinPanel — the result panel of a won campaign level (LevelResultPanel): after the coins are
// banked, the next level loads into the main menu (LevelManager::NextLevel).
#include "game/Menu/Views/LevelResultPanel.h"

namespace Game {

class WinPanel : public LevelResultPanel {
 public:
  static void Describe(engine::Fields<WinPanel> f) { LevelResultPanel::Describe(f); }

 protected:
  void LevelStep() override;
};

}  // namespace Game
