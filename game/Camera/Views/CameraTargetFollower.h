#pragma once
// Game::CameraTargetFollower — keeps its object on a registered target (a camera follows it):
// SetCameraTarget(t) stores t and sets the status Ready; after every frame's updates, without a
// live target the status becomes Wait (and the object stays where it is), otherwise its world
// position becomes the target's plus `_targetOffset`.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/data/Fields.h"
#include "game/Utils/Singleton.h"

namespace Game {

class CameraTargetFollower : public Singleton<CameraTargetFollower> {
 public:
  void SetCameraTarget(engine::Transform* target);

  static void Describe(engine::Fields<CameraTargetFollower> f);

 protected:
  void LateUpdate() override;

 private:
  engine::Vector3 _targetOffset;
  engine::Ref<engine::Transform> _target;
};

}  // namespace Game
