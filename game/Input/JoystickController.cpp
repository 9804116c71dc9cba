/*
 * Finds the on-screen joystick once in OnAwake; GetInput then reads its direction afresh on each
 * call, keeping no copy.
 */
#include "game/Input/JoystickController.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Joystick.h"

ENGINE_REGISTER(Game::JoystickController);

namespace Game {

void JoystickController::OnAwake() {
  _joystick = gameObject()->GetComponentInChildren<engine::Joystick>(true);
  SetStatus(Status::Ready);
}

engine::Vector2 JoystickController::GetInput() const { return _joystick->direction(); }

}  // namespace Game
