#pragma once
// engine::tweening::ValueTweener<T> — a Tweener over one value read and written through a getter
// and a setter (the generic typed tween, virtual tweens and most Transform shortcuts).
//
// Modes fix where the start and end come from:
// - To: start read at Begin, end given;
// - By: start read at Begin, end = start + the given delta;
// - From: end read at creation and the given start written at once (see MakeFrom);
// - Fixed: both given (virtual tweens; no getter).
// Interpolation is exact at the ends (eased 0 gives the start, eased 1 the end). A getter or
// setter that throws is logged by the boundary and kills the tween silently.
#include <cmath>
#include <functional>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Guard.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tweener.h"

namespace engine::tweening {

// Interpolation and distance for each tweenable type.
inline float Interpolate(float a, float b, float t) { return t == 1 ? b : t == 0 ? a : a + (b - a) * t; }
inline int Interpolate(int a, int b, float t) {
  if (t == 1) return b;
  return static_cast<int>(std::nearbyint(a + static_cast<double>(b - a) * t));
}
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return t == 1 ? b : t == 0 ? a : a + (b - a) * t; }
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) { return t == 1 ? b : t == 0 ? a : a + (b - a) * t; }
inline Color Interpolate(Color a, Color b, float t) { return t == 1 ? b : t == 0 ? a : Color::Lerp(a, b, t); }
// Along the shorter arc, without clamping t (eases that overshoot carry on past the end).
Quaternion Interpolate(Quaternion a, Quaternion b, float t);

inline float Distance(float a, float b) { return std::fabs(b - a); }
inline float Distance(int a, int b) { return std::fabs(static_cast<float>(b) - static_cast<float>(a)); }
inline float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
inline float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
inline float Distance(Color a, Color b) {
  return std::sqrt((b.r - a.r) * (b.r - a.r) + (b.g - a.g) * (b.g - a.g) + (b.b - a.b) * (b.b - a.b) +
                   (b.a - a.a) * (b.a - a.a));
}
inline float Distance(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }

template <typename T>
class ValueTweener final : public Tweener {
 public:
  enum class Mode { To, By, From, Fixed };

  ValueTweener(const char* kind, Mode mode, std::function<T()> getter, std::function<void(T)> setter, T value)
      : Tweener(kind), mode_(mode), get_(std::move(getter)), set_(std::move(setter)), end_(value) {}

  // From mode: the current value becomes the end and `from` is written now.
  void MakeFrom() {
    start_ = end_;
    T now{};
    if (Read(now)) {
      end_ = now;
      Write(start_);
    }
  }
  void SetStart(T start) { start_ = start; }

  float Distance() const override { return tweening::Distance(start_, end_); }

 protected:
  void Begin() override {
    if (mode_ != Mode::To && mode_ != Mode::By) return;
    T now{};
    if (!Read(now)) return;
    start_ = now;
    if constexpr (requires(T a) { a + a; }) {
      if (mode_ == Mode::By) end_ = start_ + end_;
    }
  }

  void Apply(float /*raw*/, float eased) override { Write(Interpolate(start_, end_, eased)); }

 private:
  bool Read(T& out) {
    if (!Guarded("tween getter", who(), [&] { out = get_(); })) {
      killed = true;
      return false;
    }
    return true;
  }
  void Write(T value) {
    if (!set_) return;
    if (!Guarded("tween setter", who(), [&] { set_(value); })) killed = true;
  }

  Mode mode_;
  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{};
  T end_{};  // the delta until Begin in By mode
};

}  // namespace engine::tweening
