#pragma once
// Game::JoystickController — reads the direction of the on-screen joystick among its object's
// descendants (taken at creation). Without one, GetInput fails with engine::MissingReference.
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "game/Utils/Singleton.h"

namespace engine {
class Joystick;
}

namespace Game {

class JoystickController : public Singleton<JoystickController> {
 public:
  engine::Vector2 GetInput() const;

  static void Describe(engine::Fields<JoystickController> f) { Singleton<JoystickController>::Describe(f); }

 protected:
  void OnAwake() override;

 private:
  engine::Ref<engine::Joystick> _joystick;
};

}  // namespace Game
