#pragma once
// engine::Affine2D — a 2D affine map, used for every placement the renderer draws with:
// (x, y) -> (a*x + c*y + tx, b*x + d*y + ty). Composition `p * q` applies q first, then p.
#include "engine/core/Vector.h"

namespace engine {

class Transform;

struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine2D Identity() { return {}; }
  static constexpr Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2D Scaling(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine2D Rotation(float degrees);  // counter-clockwise
  // Translate * rotate * scale, the order a Transform composes.
  static Affine2D TRS(Vector2 position, float degrees, Vector2 scale);
  // The world placement of `transform` projected onto the xy plane (z and the rotations about
  // x and y only shorten the axes, as an orthographic camera looking along +z sees them).
  static Affine2D FromTransform(const Transform& transform);

  constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Applies the linear part only (for directions and sizes).
  constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr float Determinant() const { return a * d - b * c; }
  // The inverse map; the identity (and false from Invertible) when the map is degenerate.
  Affine2D Inverse() const;
  bool Invertible() const;

  // The length the unit x and y axes map to, and the angle of the x axis in degrees.
  Vector2 AxisScales() const;
  float RotationDegrees() const;

  constexpr Affine2D operator*(const Affine2D& q) const {
    return {a * q.a + c * q.b, b * q.a + d * q.b,        a * q.c + c * q.d,
            b * q.c + d * q.d, a * q.tx + c * q.ty + tx, b * q.tx + d * q.ty + ty};
  }
  constexpr bool operator==(const Affine2D&) const = default;
};

}  // namespace engine
