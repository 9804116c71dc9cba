#pragma once
// Game::DebugPanel — a developer overlay opened by a secret triple tap on a hidden button.
//
// While enabled it listens to the hidden and close buttons. A tap at game time t within
// `_tapInterval` of the previous one counts up; the third such tap toggles the overlay and starts
// the count again; a slower tap starts the count at 1. Close hides the overlay.
// ResetTapCounter clears the count and the last tap's time.
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Menu/Views/BasePanel.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Game {

class DebugPanel : public BasePanel {
 public:
  void ResetTapCounter();
  bool isDebugPanelActive() const { return _isDebugPanelActive; }

  static void Describe(engine::Fields<DebugPanel> f);

 protected:
  void Awake() override;

 private:
  void OnHiddenButtonClicked();
  void OnCloseButtonClicked();

  engine::Ref<engine::Button> _hiddenButton;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::GameObject> _debugPanel;
  float _tapInterval = 0.5f;
  int _tapCount = 0;
  float _lastTapTime = 0;
  bool _isDebugPanelActive = false;
};

}  // namespace Game
