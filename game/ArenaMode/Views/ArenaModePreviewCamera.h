#pragma once
// Game::ArenaModePreviewCamera — the camera the arena tab's preview is seen through: on while the
// arena tab is shown, off while it is hidden (the tab's PanelEnabled and PanelDisabled, joined at
// creation for the camera's life). Author it disabled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace engine {
class Camera;
}

namespace Game {

class ArenaModePanel;
class BasePanel;

class ArenaModePreviewCamera : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<ArenaModePreviewCamera> f);

 protected:
  void Awake() override;

 private:
  void OnPanelEnabled(BasePanel& panel);
  void OnPanelDisabled(BasePanel& panel);

  engine::Ref<engine::Camera> _camera;
  engine::Ref<ArenaModePanel> _panel;
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
