/*
 * Copies the target's position plus an offset to its own object in LateUpdate, and tells through
 * its status whether it has a target.
 */
#include "game/Camera/Views/CameraTargetFollower.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::CameraTargetFollower);

namespace Game {

void CameraTargetFollower::Describe(engine::Fields<CameraTargetFollower> f) {
  // This Describe hides the base's, so the base fields have to be added explicitly.
  Singleton<CameraTargetFollower>::Describe(f);
  f.Add("_targetOffset", &CameraTargetFollower::_targetOffset);
}

void CameraTargetFollower::SetCameraTarget(engine::Transform* target) {
  _target = target;
  // Set for a null target too; the next LateUpdate then returns it to Wait.
  SetStatus(Status::Ready);
}

void CameraTargetFollower::LateUpdate() {
  if (!_target) {
    SetStatus(Status::Wait);
    return;
  }
  transform()->SetPosition(_target->position() + _targetOffset);
}

}  // namespace Game
