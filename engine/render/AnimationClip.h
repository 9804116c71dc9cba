#pragma once
// engine::AnimationClip — keyframed values over time, played by an Animator on its own object.
//
//   {"type": "AnimationClip", "name": "GemPulse", "length": 0.6, "loop": true,
//    "scaleKeys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.3, "value": [1.2, 1.2, 1]},
//                  {"time": 0.6, "value": [1, 1, 1]}],
//    "colorKeys": [{"time": 0, "value": "#FFFFFF"}, {"time": 0.6, "value": "#FFFFFF80"}]}
//
// Tracks: local position, local rotation about z (degrees), local scale, and the colour of the
// SpriteRenderer on the same object. A track with no keys leaves its property alone. Values are
// interpolated linearly between keys (listed in time order) and held before the first and after the
// last. A looping clip wraps its time by `length`; otherwise the time stops at `length`.
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/data/Asset.h"

namespace engine {

template <typename T>
class Fields;
class GameObject;

struct Vector3Key {
  float time = 0;
  Vector3 value;
  static void Describe(Fields<Vector3Key> f);
};
struct FloatKey {
  float time = 0;
  float value = 0;
  static void Describe(Fields<FloatKey> f);
};
struct ColorKey {
  float time = 0;
  Color value;
  static void Describe(Fields<ColorKey> f);
};

class AnimationClip : public Asset {
 public:
  float length = 1;
  bool loop = false;
  std::vector<Vector3Key> positionKeys;
  std::vector<FloatKey> rotationKeys;
  std::vector<Vector3Key> scaleKeys;
  std::vector<ColorKey> colorKeys;

  // The clip time for `seconds` since the clip started (wrapped or clamped).
  float ClipTime(float seconds) const;
  // Writes the clip's values at clip time `time` onto `target`.
  void Apply(GameObject& target, float time) const;
  // Whether some track's value at a later clip time differs from its value at clip time `time`:
  // false for a pose that holds (every key after `time` equals the value there). A looping clip
  // comes round to every time again, so it changes when any track has two different keys.
  bool ChangesAfter(float time) const;

  static std::optional<Vector3> Sample(const std::vector<Vector3Key>& keys, float time);
  static std::optional<float> Sample(const std::vector<FloatKey>& keys, float time);
  static std::optional<Color> Sample(const std::vector<ColorKey>& keys, float time);

  static void Describe(Fields<AnimationClip> f);
};

}  // namespace engine
