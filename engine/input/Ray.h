#pragma once
// engine::Ray — a half line in world space: a start point and a direction. Header-only so that
// the camera (engine/render, which makes rays through screen points) and the ray casts
// (engine/input/Physics.h, which consume them) share one definition without a link dependency.
//
// `direction` need not be unit length: the constructor stores it normalised, and a zero
// direction stays zero (such a ray hits nothing). Distances along a ray are in world units.
#include "engine/core/Vector.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};

  constexpr Ray() = default;
  Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

  // The point `distance` world units along the ray.
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
