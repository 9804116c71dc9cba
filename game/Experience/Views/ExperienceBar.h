#pragma once
// Game::ExperienceBar — the run's experience toward the next level, as the fill of `filledImage`.
//
// Fill(experience, atOnce), with the level read from ExperienceManager and T its
// config->levelUpExperience:
// 1. target: at the highest level (level >= T's size, an empty table included) the bar is full;
//    otherwise lower = 0 at level 0, else T[level - 1], upper = T[level], and target = 0 when
//    lower equals upper, else (experience - lower) / (upper - lower) in single precision, kept
//    within 0 .. 1;
// 2. a running fill animation is completed first;
// 3. at once (or when `_fillSpeed` is 0 or less): the fill becomes target; otherwise a
//    speed-based float tween runs from the current fill to target at `_fillSpeed` per second.
// ExperienceChanged(total) fills animated for total; ExperienceLevelChanged fills at once for
// experience 0 (which empties the bar above level 0). At creation it joins both and, when the
// manager exists, fills at once for the current experience; it leaves both at destruction.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace Game {

class ExperienceBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> filledImage;

  void Fill(int experience, bool atOnce);

  static void Describe(engine::Fields<ExperienceBar> f);

 protected:
  void Awake() override;

 private:
  void OnExperienceChanged(int total);
  void OnExperienceLevelChanged(int level);

  float _fillSpeed = 1;
  engine::Tween _fillTween;
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
