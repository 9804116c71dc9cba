#pragma once
// engine::TransformTween — tween shortcuts for a Transform's position, rotation and scale.
//
// Each returns a playing Tween (see Tween.h: options, callbacks, control) whose target is the
// transform, so it dies with its object and Tween::KillAll(transform) finds it. The start value
// is read when the tween begins (after its delay), except for the *From kinds, which read the
// end value and write the start at once. A null transform is refused with a log line (empty
// handle). Each tween is named for its kind ("Move", "Scale"...), the name KillAll may filter by.
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// How a rotation tween turns.
enum class RotateMode {
  Shortest,  // to the target orientation along the shorter arc
  Euler,     // each Euler angle from its current value (in [0, 360)) to the given one: 0 -> 360 turns once
  By,        // adds the given Euler angles to the current ones: by 360 with loops spins for ever
};

class TransformTween {
 public:
  // World position to `to`.
  static Tween Move(Transform* transform, Vector3 to, float duration);
  // Local position to `to`.
  static Tween MoveLocal(Transform* transform, Vector3 to, float duration);
  // World position by `delta` (end = start + delta).
  static Tween MoveBy(Transform* transform, Vector3 delta, float duration);
  // World position to `to` along `count` hops, each rising `power` above the straight line
  // (on y). The ease shapes the progress along the line; the hops are parabolas in raw time.
  static Tween Jump(Transform* transform, Vector3 to, float power, int count, float duration);

  // World rotation to the Euler angles `degrees`.
  static Tween Rotate(Transform* transform, Vector3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
  // Local rotation to the Euler angles `degrees`.
  static Tween RotateLocal(Transform* transform, Vector3 degrees, float duration,
                           RotateMode mode = RotateMode::Shortest);

  // Local scale to `to`.
  static Tween Scale(Transform* transform, Vector3 to, float duration);
  static Tween Scale(Transform* transform, float to, float duration) {
    return Scale(transform, Vector3{to, to, to}, duration);
  }
  // Local scale by `delta` (end = start + delta).
  static Tween ScaleBy(Transform* transform, Vector3 delta, float duration);
  // Local scale from `from` (written at once) to the current scale.
  static Tween ScaleFrom(Transform* transform, Vector3 from, float duration);
  static Tween ScaleFrom(Transform* transform, float from, float duration) {
    return ScaleFrom(transform, Vector3{from, from, from}, duration);
  }
  // Local scale shaken about its start and back to it exactly: `vibrato` swings of a wave whose
  // first swing is `strength` out, shrinking linearly to nothing; swings back through the start
  // reach `elasticity` (0..1) of the outward size. The ease warps the wave's time.
  static Tween PunchScale(Transform* transform, Vector3 strength, float duration, int vibrato = 10,
                          float elasticity = 1);
};

}  // namespace engine
