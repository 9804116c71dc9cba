#pragma once
// Game::GamePanel — the in-run screen. While enabled it listens to its settings button's click
// (one handler however often it is enabled). OnRestartButtonClicked only logs
// "Logic not implemented yet.".
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Menu/Views/BasePanel.h"

namespace engine {
class Button;
}

namespace Game {

class GamePanel : public BasePanel {
 public:
  void OnRestartButtonClicked();

  static void Describe(engine::Fields<GamePanel> f);

 protected:
  void Awake() override;

 private:
  // Shows the in-run settings over the game panel.
  void OnSettingsButtonClicked();

  engine::Ref<engine::Button> _settingsButton;
};

}  // namespace Game
