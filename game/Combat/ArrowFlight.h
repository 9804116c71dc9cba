#pragma once
// Game::ArrowFlight — how an arrow flies, for the hero's arrows and the enemies' alike: appended
// to a sequence, the arrow jumps to `to` in one hop of `height` over `duration` seconds while it
// turns to `landingAngle` degrees about z over the first 66% of the flight (OutQuad).
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"

namespace Game {

struct ArrowFlight {
  static constexpr float kTurnShare = 0.66f;

  static void Append(engine::Sequence sequence, engine::Transform* arrow, engine::Vector3 to, float height,
                     float landingAngle, float duration);
};

}  // namespace Game
