#pragma once
// Game::FollowWorldPosition — keeps a UI object of a screen canvas over a point of the world, so
// that a fighter's health bar and defence shield stay over the fighter. When enabled and after
// every frame's updates, the object's position becomes the main camera's screen point of
// `_target`'s world position plus `_worldOffset` (its z is kept). Without a target or a main
// camera it stays where it is. The canvas above it is laid out first, so a canvas that sits under
// the fighter itself may move with it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/data/Fields.h"

namespace Game {

class FollowWorldPosition : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<FollowWorldPosition> f);

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Follow();

  engine::Ref<engine::Transform> _target;
  engine::Vector3 _worldOffset;
};

}  // namespace Game
