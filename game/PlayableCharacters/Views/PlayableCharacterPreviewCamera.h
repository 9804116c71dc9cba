#pragma once
// Game::PlayableCharacterPreviewCamera — the camera that films the menu's hero model, on only
// while the characters tab or the evolution tree is shown.
//
// At creation it takes the Camera on its own object and listens to both panels' PanelEnabled and
// PanelDisabled (found through MenuManager); after each it is enabled exactly when at least one of
// the two panels is shown. A panel that goes first is simply no longer heard; the camera going
// first leaves the panels that still live.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace engine {
class Camera;
}

namespace Game {

class BasePanel;

class PlayableCharacterPreviewCamera : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<PlayableCharacterPreviewCamera>) {}

 protected:
  void Awake() override;

 private:
  void OnPanelChanged(BasePanel& panel);
  void Apply();

  engine::Ref<engine::Camera> _camera;
  engine::Ref<BasePanel> characters_;
  engine::Ref<BasePanel> evolution_;
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
