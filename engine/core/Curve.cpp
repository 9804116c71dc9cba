/*
 * Builds keyframe curves and samples them. The constructor, the two factories and SetKeys sort the
 * keys by time and AddKey inserts in place, because Evaluate finds its segment by binary search
 * and depends on that order.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero in the slope; the one key left holds v1.
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v1, 0, 0}});
  float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v1, 0, 0}});
  return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  keys_ = std::move(keys);
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(Keyframe key) {
  auto at =
      std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
  auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The segment [a, b] with a.time <= time < b.time.
  auto right =
      std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  // For a numeric time the early returns leave front.time < time < back.time, so `right` has a key
  // before it and span is above zero.
  const Keyframe& a = *(right - 1);
  const Keyframe& b = *right;
  float span = b.time - a.time;
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  float s = (time - a.time) / span;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Tangents are per unit of time while s runs from 0 to 1, hence the factor span. EaseInOut(0, 0,
  // 2, 10) at 0.5: s = 0.25, h01 = 0.15625, result 1.5625.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
