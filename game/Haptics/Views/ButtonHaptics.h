#pragma once
// Game::ButtonHaptics — plays hapticsConfig.buttonClickHaptic on every click of the Button of its
// own object (taken at creation).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace engine {
class Button;
}

namespace Game {

class ButtonHaptics : public engine::Behaviour {
 protected:
  void Awake() override;

 private:
  void OnClick();

  engine::Ref<engine::Button> _button;
  engine::Subscription _clicked;
};

}  // namespace Game
