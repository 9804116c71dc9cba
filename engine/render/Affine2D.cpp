/*
 * Builds, inverts and measures 2D affine maps held as two axis columns, (a, b) and (c, d), plus an
 * offset (tx, ty).
 */
#include "engine/render/Affine2D.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"

namespace engine {

Affine2D Affine2D::Rotation(float degrees) {
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(r), s = std::sin(r);
  return {c, s, -s, c, 0, 0};
}

Affine2D Affine2D::TRS(Vector2 position, float degrees, Vector2 scale) {
  return Translation(position) * Rotation(degrees) * Scaling(scale);
}

Affine2D Affine2D::FromTransform(const Transform& t) {
  // Three points of the local plane z = 0 fix the projected map exactly.
  Vector3 o = t.TransformPoint({0, 0, 0});
  Vector3 ex = t.TransformPoint({1, 0, 0}) - o;
  Vector3 ey = t.TransformPoint({0, 1, 0}) - o;
  return {ex.x, ex.y, ey.x, ey.y, o.x, o.y};
}

bool Affine2D::Invertible() const { return std::fabs(Determinant()) > 1e-12f; }

Affine2D Affine2D::Inverse() const {
  float det = Determinant();
  // Scaling both axes by 1e-7 gives a determinant of 1e-14 and lands here, which avoids dividing
  // by almost nothing.
  if (std::fabs(det) <= 1e-12f) return Identity();
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  // Runs the offset back through the inverted linear part: with scale 2 and tx 3, ia is 0.5 and
  // the new tx is -1.5.
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Vector2 Affine2D::AxisScales() const { return {std::hypot(a, b), std::hypot(c, d)}; }

float Affine2D::RotationDegrees() const { return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>; }

}  // namespace engine
