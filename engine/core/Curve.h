#pragma once
// engine::AnimationCurve — a keyframed float-to-float curve, used for custom easing and authored
// value-over-time data.
//
// Keys are kept sorted by time (equal times keep the order they were added in). Between two keys
// the value follows a cubic Hermite segment built from the left key's outTangent and the right
// key's inTangent (slopes in value per unit of time). Outside the keyed range the curve holds the
// first or last key's value. An empty curve evaluates to 0; a one-key curve to that key's value.
// A non-finite tangent makes its segment a step: the left key's value holds until the right key.
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1); a single key when t0 == t1.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // An S-curve from (t0, v0) to (t1, v1) with flat ends (both tangents 0).
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  const std::vector<Keyframe>& keys() const { return keys_; }
  void SetKeys(std::vector<Keyframe> keys);
  // Inserts `key` in time order (after keys of the same time); returns its index.
  int AddKey(Keyframe key);
  int length() const { return static_cast<int>(keys_.size()); }

  float Evaluate(float time) const;

  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
