/*
 * Finds where a ray meets the collider's plane and asks the derived shape whether that point is
 * inside, after registering with Physics while enabled.
 */
#include "engine/input/Collider2D.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Physics.h"

namespace engine {

std::optional<float> Collider2D::Intersect(const Ray& ray, float maxDistance) const {
  const Transform* t = transform();
  if (!t) return std::nullopt;
  Vector3 scale = t->lossyScale();
  if (scale.x == 0 || scale.y == 0) return std::nullopt;
  if (std::fabs(ray.direction.z) < 1e-6f) return std::nullopt;
  // With the plane at z 0 and a ray from z -10 along +z, this gives 0 - (-10) over 1, so 10.
  float distance = (t->position().z - ray.origin.z) / ray.direction.z;
  // Written as a negated range so that a NaN distance is refused too.
  if (!(distance >= 0 && distance <= maxDistance)) return std::nullopt;
  Vector3 local = t->InverseTransformPoint(ray.GetPoint(distance));
  if (!ContainsLocal(Vector2{local.x, local.y} - offset)) return std::nullopt;
  return distance;
}

void Collider2D::OnEnable() { Physics::Register(this); }
void Collider2D::OnDisable() { Physics::Unregister(this); }

}  // namespace engine
