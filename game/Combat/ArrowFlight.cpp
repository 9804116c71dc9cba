/*
 * Adds an arrow's flight to a caller's sequence as one arcing jump with a turn alongside.
 */
#include "game/Combat/ArrowFlight.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTween.h"

namespace Game {

void ArrowFlight::Append(engine::Sequence sequence, engine::Transform* arrow, engine::Vector3 to, float height,
                         float landingAngle, float duration) {
  sequence.Append(engine::TransformTween::Jump(arrow, to, height, 1, duration));
  // Join starts the turn together with the jump, and kTurnShare scales its length with the flight.
  sequence.Join(engine::TransformTween::Rotate(arrow, engine::Vector3{0.0f, 0.0f, landingAngle}, kTurnShare * duration)
                    .SetEase(engine::Ease::OutQuad));
}

}  // namespace Game
