/*
 * Turns floats, wide sums and text into ints without leaving the int range, and clamps,
 * interpolates and compares floats. The four float conversions round first and then share one
 * guarded cast. The integer sums work in long long and share one limiter.
 */
#include "engine/core/Numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

// 2^31 is exact in float; every float in [-2^31, 2^31) converts to int without overflow.
constexpr float kIntLimit = 2147483648.0f;

// Converts an already integral float, saturating as the header describes.
int IntegralToInt(float integral) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(integral)) return 0;
  if (integral >= kIntLimit) return INT_MAX;
  // Strictly less, because -2^31 itself is INT_MIN and converts exactly.
  if (integral < -kIntLimit) return INT_MIN;
  return static_cast<int>(integral);
}

}  // namespace

int RoundToInt(float value) { return IntegralToInt(std::nearbyint(value)); }
int TruncateToInt(float value) { return IntegralToInt(std::trunc(value)); }
int FloorToInt(float value) { return IntegralToInt(std::floor(value)); }
int CeilToInt(float value) { return IntegralToInt(std::ceil(value)); }

int SaturateToInt(long long value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// Widening one operand first makes the whole sum 64-bit: INT_MAX + 1 becomes 2147483648 and is
// then limited.
int AddSaturated(int a, int b) { return SaturateToInt(static_cast<long long>(a) + b); }
int SubtractSaturated(int a, int b) { return SaturateToInt(static_cast<long long>(a) - b); }
int MultiplySaturated(int a, int b) { return SaturateToInt(static_cast<long long>(a) * b); }

float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) {
  if (t <= 0.0f) return a;
  // Returned directly, since a + (b - a) can round to something other than b.
  if (t >= 1.0f) return b;
  return a + (b - a) * t;
}

bool Approximately(float a, float b) {
  // Catches equal infinities, whose difference is NaN and would fail the test below.
  if (a == b) return true;
  const float tolerance =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
  return std::fabs(b - a) < tolerance;
}

bool TryParseInt(std::string_view text, int& out) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return false;
  // Accumulate the magnitude; INT_MIN's magnitude is one more than INT_MAX's.
  const int64_t limit = negative ? -static_cast<int64_t>(INT_MIN) : INT_MAX;
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
    // Checking after each digit keeps magnitude small enough that the next step can't overflow 64
    // bits. "2147483648" passes only with a minus sign.
    if (magnitude > limit) return false;
  }
  out = static_cast<int>(negative ? -magnitude : magnitude);
  return true;
}

}  // namespace engine
