#pragma once
// engine::tweening::Tweener — an Animation that drives values: each loop maps its position to
// raw progress (0..1, mirrored on the way back of a yoyo), eases it and hands both to Apply.
// Raw progress is exactly 0 at a loop's start and exactly 1 at its end.
#include "engine/tween/Animation.h"

namespace engine::tweening {

class Tweener : public Animation {
 public:
  using Animation::Animation;

 protected:
  // Shows the value for `raw` progress eased to `eased`.
  virtual void Apply(float raw, float eased) = 0;

  void Play(long long loopIndex, double pos, bool /*silent*/) final {
    float raw = duration > 0 ? static_cast<float>(pos / duration) : 1.0f;
    if (pos >= duration) raw = 1;
    if (yoyoBack(loopIndex)) raw = 1 - raw;
    Apply(raw, Eased(raw));
  }
};

}  // namespace engine::tweening
