#pragma once
// engine::Ease — the standard easing family, as normalised functions of progress.
//
// ApplyEase(ease, t) maps progress t in [0, 1] to eased progress; every function returns exactly
// 0 at t <= 0 and exactly 1 at t >= 1, so a tween's endpoints never drift. Back and Elastic
// overshoot outside [0, 1] in between.
//
// kDefaultEase (OutQuad) is the ease of every tween that does not name one.
//
// Names are the enumerator spellings ("Linear", "InOutQuad", "OutBack"...), case-sensitive, as
// configs write them: ToString(ease) and EaseFromName(name) convert both ways.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Number of enumerators; Ease(0) .. Ease(kEaseCount - 1) are all the eases, in declaration order.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

inline constexpr Ease kDefaultEase = Ease::OutQuad;

float ApplyEase(Ease ease, float t);

// The enumerator's name; "?" for a value outside the enumeration.
const char* ToString(Ease ease);
// The ease with that exact name, or nothing for an unknown name (callers report it with context).
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
