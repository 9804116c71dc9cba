/*
 * Tests a point against a centred rectangle: size {2, 1} reaches 1 in x and 0.5 in y.
 */
#include "engine/input/BoxCollider2D.h"

#include <cmath>

namespace engine {

bool BoxCollider2D::ContainsLocal(Vector2 local) const {
  return size.x >= 0 && size.y >= 0 && std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

}  // namespace engine
