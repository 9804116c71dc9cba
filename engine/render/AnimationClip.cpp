/*
 * Turns keyframe tracks into values and writes them onto a game object. The caller passes elapsed
 * seconds through ClipTime, then hands the result to Apply, which samples each track. ChangesAfter
 * uses the same sampling to tell whether playing on would alter the pose. Keys are not sorted
 * here, so they must already be in ascending time order.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderFields.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, t); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Finds the first key at or after `time` and blends from the one before it. Two keys sharing a
// time make a jump: exactly at that time the earlier one is returned, just after it the later one
// takes over.
template <typename Key>
auto SampleKeys(const std::vector<Key>& keys, float time) -> std::optional<decltype(Key::value)> {
  if (keys.empty()) return std::nullopt;
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key &a = keys[i - 1], &b = keys[i];
    if (time <= b.time) {
      float span = b.time - a.time;
      float t = span > 0 ? (time - a.time) / span : 1.0f;
      return Lerp(a.value, b.value, t);
    }
  }
  return keys.back().value;
}

// Comparing keys is enough because the value between two equal keys is constant. With values 0, 5,
// 5 at times 0, 1, 2 and no loop, time 0.5 samples 2.5 and gives true, while time 1 samples 5 and
// gives false.
template <typename Key>
bool TrackChangesAfter(const std::vector<Key>& keys, float time, bool loop) {
  if (keys.empty()) return false;
  const auto now = loop ? keys.front().value : *SampleKeys(keys, time);
  return std::any_of(keys.begin(), keys.end(),
                     [&](const Key& k) { return (loop || k.time > time) && !(k.value == now); });
}

}  // namespace

void Vector3Key::Describe(Fields<Vector3Key> f) {
  f.Add("time", &Vector3Key::time);
  f.Add("value", &Vector3Key::value);
}
void FloatKey::Describe(Fields<FloatKey> f) {
  f.Add("time", &FloatKey::time);
  f.Add("value", &FloatKey::value);
}
void ColorKey::Describe(Fields<ColorKey> f) {
  f.Add("time", &ColorKey::time);
  f.Add("value", &ColorKey::value);
}

void AnimationClip::Describe(Fields<AnimationClip> f) {
  f.Add("length", &AnimationClip::length);
  f.Add("loop", &AnimationClip::loop);
  f.Add("positionKeys", &AnimationClip::positionKeys);
  f.Add("rotationKeys", &AnimationClip::rotationKeys);
  f.Add("scaleKeys", &AnimationClip::scaleKeys);
  f.Add("colorKeys", &AnimationClip::colorKeys);
}

std::optional<Vector3> AnimationClip::Sample(const std::vector<Vector3Key>& keys, float time) {
  return SampleKeys(keys, time);
}
std::optional<float> AnimationClip::Sample(const std::vector<FloatKey>& keys, float time) {
  return SampleKeys(keys, time);
}
std::optional<Color> AnimationClip::Sample(const std::vector<ColorKey>& keys, float time) {
  return SampleKeys(keys, time);
}

float AnimationClip::ClipTime(float seconds) const {
  if (length <= 0) return 0;
  if (loop) {
    float t = std::fmod(seconds, length);
    // fmod keeps the sign of its first argument: with length 2, -0.5 stays -0.5 and becomes 1.5
    // here.
    return t < 0 ? t + length : t;
  }
  return seconds < 0 ? 0 : seconds > length ? length : seconds;
}

bool AnimationClip::ChangesAfter(float time) const {
  return TrackChangesAfter(positionKeys, time, loop) || TrackChangesAfter(rotationKeys, time, loop) ||
         TrackChangesAfter(scaleKeys, time, loop) || TrackChangesAfter(colorKeys, time, loop);
}

void AnimationClip::Apply(GameObject& target, float time) const {
  Transform* t = target.transform();
  if (auto p = Sample(positionKeys, time)) t->SetLocalPosition(*p);
  if (auto r = Sample(rotationKeys, time)) {
    // The track holds only the z angle, so x and y are read back and written unchanged.
    Vector3 e = t->localEulerAngles();
    t->SetLocalEulerAngles({e.x, e.y, *r});
  }
  if (auto s = Sample(scaleKeys, time)) t->SetLocalScale(*s);
  if (!colorKeys.empty()) {
    if (auto* sr = target.GetComponent<SpriteRenderer>()) sr->color = *Sample(colorKeys, time);
  }
}

}  // namespace engine
