#pragma once
// Game::ExperienceConfig — the experience thresholds of a run.
//
//   {"type": "ExperienceConfig", "name": "ExperienceConfig", "levelUpExperience": [10, 25, 45]}
//
// Entry L of levelUpExperience is the total experience at which the hero leaves level L for level
// L + 1, so the entries are cumulative and meant to rise. The number of entries is the number of
// level-ups a run can have, and the highest level equals it (an empty list: the hero stays at 0).
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/Fields.h"

namespace Game {

class ExperienceConfig : public engine::Asset {
 public:
  std::vector<int> levelUpExperience;

  int MaxLevel() const { return static_cast<int>(levelUpExperience.size()); }

  static void Describe(engine::Fields<ExperienceConfig> f);
};

}  // namespace Game
