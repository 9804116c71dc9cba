#pragma once
// Game::FailArenaPanel — the arena's defeat panel (the shared part is ArenaResultPanel.h): it
// counts in 0; its upgrade button leads back to the main menu like the exit button and then
// opens the menu's evolution tab.
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/ArenaMode/Views/ArenaResultPanel.h"

namespace Game {

class FailArenaPanel : public ArenaResultPanel {
 public:
  void OnUpgradeClicked();

  static void Describe(engine::Fields<FailArenaPanel> f);

 protected:
  engine::Button* SecondButton() const override { return _upgradeButton.get(); }
  void OnSecondClicked() override { OnUpgradeClicked(); }

 private:
  engine::Ref<engine::Button> _upgradeButton;
};

}  // namespace Game
