/*
 * Builds rotations from angles, reads them back as Euler angles, and blends and compares them.
 * Euler and eulerAngles are a pair: both rest on the product order qy * qx * qz, so changing one
 * means changing the other. Trigonometry is in radians inside, degrees outside.
 */
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float Wrap360(float degrees) {
  // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f - 1e-4f) d = 0;  // keeps 359.99998 from showing for a whole turn
  return d;
}
}  // namespace

Quaternion Quaternion::Euler(Vector3 e) {
  // q = qy * qx * qz, so z applies first.
  Quaternion qx = AngleAxis(e.x, Vector3::right());
  Quaternion qy = AngleAxis(e.y, Vector3::up());
  Quaternion qz = AngleAxis(e.z, Vector3::forward());
  return (qy * qx) * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.normalized();
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-8f) return identity();
  return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): rotation matrix of q = qy * qx * qz, read back as (x, y, z).
  float sinX = 2.0f * (w * x - y * z);
  // Rounding can push the sine just past 1, where asin gives NaN.
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float ex, ey, ez;
  // At a pitch of 90 only y - z is determined, at -90 only y + z, so z is set to 0: Euler(90, 50,
  // 20) reads back as (90, 30, 0).
  if (std::fabs(sinX) > 0.99999f) {  // gimbal lock: put the whole turn into y
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRadToDeg * -1.0f;
    ez = 0;
  } else {
    ex = std::asin(sinX) * kRadToDeg;
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float d = Dot(a, b);
  // q and -q are the same rotation; flipping one makes the blend take the shorter arc.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Nearly equal rotations make sin(theta) close to 0, a poor divisor, so these blend linearly and
  // are renormalized.
  if (d > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
  }
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value treats q and -q as equal, and the limit keeps acos in its domain.
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return 2.0f * std::acos(d) * kRadToDeg;
}

}  // namespace engine
