#pragma once
// Game::InputConfig — the thresholds of the swipe detector (SwipeController).
//
//   {"type": "InputConfig", "name": "InputConfig", "swipe": {"maxTime": 0.3, "minDistance": 0.5}}
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"

namespace Game {

struct Swipe {
  float maxTime = 0.3f;      // seconds: the longest press that can still be a swipe
  float minDistance = 0.5f;  // inches: the shortest movement that counts as a swipe

  static void Describe(engine::Fields<Swipe> f) {
    f.Add("maxTime", &Swipe::maxTime);
    f.Add("minDistance", &Swipe::minDistance);
  }
};

class InputConfig : public engine::Asset {
 public:
  Swipe swipe;

  static void Describe(engine::Fields<InputConfig> f) { f.Add("swipe", &InputConfig::swipe); }
};

}  // namespace Game
