#pragma once
// Game::ParallaxLayer — one layer of the scrolling background (BackgroundParallaxView): its
// repeating `panels` in order, spaced `maxDistance` apart, scrolling left at `speed` world units
// per second; `distance` is how far it scrolled since the last wrap, `firstPosition` where the
// first panel starts. The view fills in the last three when it is created.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/data/Fields.h"

namespace Game {

struct ParallaxLayer {
  std::vector<engine::Ref<engine::Transform>> panels;
  float speed = 1;
  float maxDistance = 0;
  float distance = 0;
  engine::Vector3 firstPosition;

  static void Describe(engine::Fields<ParallaxLayer> f);
};

}  // namespace Game
