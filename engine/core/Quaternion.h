#pragma once
// Rotations as unit quaternions, with Euler angles in degrees applied in Z, X, Y order
// (roll about z first, then pitch about x, then yaw about y), the usual order for a
// y-up, left-handed scene seen by an orthographic camera looking along +z.
#include "engine/core/Vector.h"

namespace engine {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {}; }
  static Quaternion Euler(Vector3 degrees);
  static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Angle(Quaternion a, Quaternion b);  // degrees between two rotations

  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const;
  Quaternion inverse() const { return {-x, -y, -z, w}; }
  Quaternion normalized() const;

  // In the header: every transform composition and point conversion calls them.
  Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vector3 operator*(Vector3 v) const {  // rotates v
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
