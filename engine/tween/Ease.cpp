/*
 * Turns progress into eased progress with closed-form curves, one switch case per ease. ApplyEase
 * settles both ends itself and hands Interior only values strictly between 0 and 1, so the
 * formulas need not be exact, or even defined, outside that span. A single name table, indexed by
 * enumerator value, serves the conversions in both directions. Nothing here keeps state between
 * calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;             // overshoot of the Back eases (about 10%)
constexpr float kBackInOut = kBack * 1.525f;  // the same overshoot for each half of InOutBack

// Four parabolas of the same steepness, each narrower than the last. Since n is d squared, they
// all meet at height 1: at t = 1/d the first gives n/d² = 1, and the second, half a unit from its
// centre at 1.5/d, gives 0.25 + 0.75 = 1. Changing n, d or an offset alone opens a jump at a seam.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In, Out and InOut forms of a power curve t^n.
float InPow(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float OutPow(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }
float InOutPow(float t, int n) {
  return t < 0.5f ? std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n))
                  : 1 - std::pow(-2 * t + 2, static_cast<float>(n)) / 2;
}

float Interior(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    // Tends to 2^-10, about 0.001, rather than 0 as t nears 0; ApplyEase supplies the exact
    // endpoint.
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo: return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      if (t < 0.5f) {
        float u = 2 * t;
        return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
      }
      float u = 2 * t - 2;
      return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
    }
    case Ease::InElastic: return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
    case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
    // Both halves share s. At t = 0.5 the sine's argument is -π/2, so s = -1 and either branch
    // gives 0.5.
    case Ease::InOutElastic: {
      float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enumeration, which therefore plays as Linear.
  return t;
}

// Must follow the declaration order of Ease. A missing entry would leave a null pointer at the
// end, which EaseFromName would then compare against.
constexpr const char* kNames[kEaseCount] = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
};

}  // namespace

float ApplyEase(Ease ease, float t) {
  if (!(t > 0)) return 0;  // NaN lands on the start too
  if (t >= 1) return 1;
  return Interior(ease, t);
}

const char* ToString(Ease ease) {
  int i = static_cast<int>(ease);
  return i >= 0 && i < kEaseCount ? kNames[i] : "?";
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (int i = 0; i < kEaseCount; ++i) {
    if (name == kNames[i]) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace engine
