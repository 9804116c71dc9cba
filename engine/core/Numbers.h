#pragma once
// engine numbers — float-to-int conversions and integer sums that never hit undefined behaviour, clamping,
// interpolation, tolerant comparison and strict integer parsing.
//
// Float-to-int conversions are guarded the same way and never log (they sit in hot loops):
//   NaN gives 0; +infinity and values at or above 2^31 give INT_MAX; -infinity and values below
//   -2^31 give INT_MIN. Every other result is the exact rounded value.
#include <string_view>

namespace engine {

// Nearest int, ties to even (std::nearbyint in the default rounding mode): 2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2. Guarded as above.
int RoundToInt(float value);
// Toward zero: 2.9 -> 2, -2.9 -> -2. Guarded as above.
int TruncateToInt(float value);
// Toward -infinity: -2.1 -> -3. Guarded as above.
int FloorToInt(float value);
// Toward +infinity: 2.1 -> 3. Guarded as above.
int CeilToInt(float value);

// `value` limited to [min, max]. Values below min give min, values above max give max; with
// min > max that leaves min for values below min and max for all others. A NaN value passes
// through unchanged.
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
// Clamp(value, 0, 1).
float Clamp01(float value);

// a + (b - a) * t with t clamped to [0, 1]; exact at both ends (t <= 0 gives a, t >= 1 gives b).
// A NaN t gives NaN.
float Lerp(float a, float b, float t);

// True when a and b differ by less than a millionth of the larger magnitude (or, near zero, by
// less than a few of the smallest float steps). NaN is never approximately anything.
bool Approximately(float a, float b);

// Integer arithmetic that saturates at the ends of the int range instead of overflowing (game
// sums of saved or authored values: health + heal, damage x count): INT_MAX + 1 is INT_MAX,
// INT_MIN - 1 is INT_MIN, INT_MAX * 2 is INT_MAX, INT_MIN * -1 is INT_MAX.
int AddSaturated(int a, int b);
int SubtractSaturated(int a, int b);
int MultiplySaturated(int a, int b);
// A wide value limited to the int range.
int SaturateToInt(long long value);

// Parses the whole of `text` as an optional '+' or '-' followed by one or more decimal digits,
// with no spaces and no other characters, whose value fits an int. On success writes `out` and
// returns true; otherwise returns false and leaves `out` unchanged.
bool TryParseInt(std::string_view text, int& out);

}  // namespace engine
