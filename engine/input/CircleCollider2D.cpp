/*
 * Compares squared lengths; squaring would hide a negative radius, so its sign is tested first.
 */
#include "engine/input/CircleCollider2D.h"

namespace engine {

bool CircleCollider2D::ContainsLocal(Vector2 local) const {
  return radius >= 0 && local.sqrMagnitude() <= radius * radius;
}

}  // namespace engine
