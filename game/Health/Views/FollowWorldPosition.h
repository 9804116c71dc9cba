#pragma once
// Game::FollowWorldPosition — keeps a UI object of a screen canvas over a point of the world, so
// that a fighter's health bar and defence shield stay over the fighter. When enabled and after
// every frame's updates, the object's position becomes the main camera's screen point of
// `_target`'s world position plus `_worldOffset` (its z is kept). Without a target or a main
// camera it stays where it is. The canvas above it is laid out first, so a canvas that sits under
// the fighter itself may move with it.
//
// A follow whose inputs are those of the last one (the same world point, the same camera view,
// the object still where the last follow put it, under a parent that has not moved) would write
// what is already there, so it does nothing; enabling always follows.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/data/Fields.h"
#include "engine/render/Affine2D.h"

namespace Game {

class FollowWorldPosition : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<FollowWorldPosition> f);

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  // What the last follow read and left: when all of it is as it was, following again changes nothing.
  struct Followed {
    engine::Vector3 point;   // the target's world position plus the offset
    engine::Affine2D view;   // the camera's world-to-screen matrix
    engine::Vector3 placed;  // this object's world position after the follow
    engine::Vector3 local;   // and its local position
    engine::Vector3 parent;  // its parent's world position

    bool operator==(const Followed&) const = default;
  };

  void Follow(bool always);
  Followed Current(engine::Vector3 point, const engine::Affine2D& view) const;

  engine::Ref<engine::Transform> _target;
  engine::Vector3 _worldOffset;
  Followed _followed;
  bool _hasFollowed = false;
};

}  // namespace Game
