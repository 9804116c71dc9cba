/*
 * Blends two quaternions along the shorter arc, with weights taken from the angle between them.
 */
#include "engine/tween/ValueTweener.h"

namespace engine::tweening {

Quaternion Interpolate(Quaternion a, Quaternion b, float t) {
  if (t == 1) return b;
  if (t == 0) return a;
  float d = Quaternion::Dot(a, b);
  // A quaternion and its negation are the same rotation, so flipping b picks the shorter arc.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa, wb;
  if (d > 0.9995f) {  // nearly the same rotation: a straight blend is exact enough
    wa = 1 - t;
    wb = t;
  } else {
    float theta = std::acos(d);
    float s = std::sin(theta);
    wa = std::sin((1 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}.normalized();
}

}  // namespace engine::tweening
