#pragma once
// engine::Physics — ray casts against the active 2D colliders of the current runtime.
//
// A ray hits a collider where it crosses the collider's plane inside its shape (Collider2D.h),
// at a distance in [0, maxDistance] along the ray. Hits are ordered nearest first; colliders at
// the same distance keep the order in which they were enabled. Make a ray through a screen point
// with the camera's ScreenPointToRay (engine/render/Camera.h).
//
// A ray with a zero direction, or a NaN distance limit, is refused with an error line and hits
// nothing; a negative limit hits nothing.
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Ray.h"

namespace engine {

struct RaycastHit {
  Ref<Collider2D> collider;
  Ref<GameObject> gameObject;  // the collider's object
  float distance = 0;          // world units along the ray
  Vector3 point;               // world position of the hit
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest hit, or empty.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity);
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity);

 private:
  friend class Collider2D;
  static void Register(Collider2D* collider);
  static void Unregister(Collider2D* collider);
};

}  // namespace engine
