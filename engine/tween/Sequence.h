#pragma once
// engine::Sequence — a handle to a sequence: tweens, intervals and callbacks laid out on one
// timeline and played as one tween (it has the options, callbacks and controls of Tween).
//
//   Sequence s = Sequence::Create();
//   s.Append(TransformTween::Move(t, a, 0.3f));     // 0.0 .. 0.3
//   s.Join(TransformTween::Scale(t, 2.0f, 0.3f));    // with it
//   s.AppendInterval(0.2f);                         // 0.3 .. 0.5
//   s.AppendCallback(done);                          // at 0.5
//   s.Insert(0.1f, Tween::Float(0, 1, 1, set));      // 0.1 .. 1.1
//
// Layout: Append places at the current end of the sequence; Join at the start of the item placed
// last (tween, interval or callback); Insert at a time. An item spans its tween's delay and all
// its loops; a tween that loops forever runs one loop inside a sequence, a speed-based one reads
// its speed as a duration (both with a log line). The sequence takes ownership of its tweens:
// they stop advancing on their own and die with it. Only fresh tweens (not yet begun, not in a
// sequence) can be added, and only to a sequence that has not begun and is not itself nested.
// Nest a sequence by adding it to another once it is built.
//
// Play: items are driven in time order; their callbacks fire in the order their moments come,
// even when one frame covers several items, and the time left when an item ends goes on to the
// next (see SequenceTimeline). Callbacks placed on the timeline and nested OnComplete fire each
// time the playhead reaches them going forward (every loop; not on a yoyo's way back). Going
// back (yoyo, Rewind, restarting loops) restores earlier items' values. A nested tween stays
// active (IsActive) until its sequence dies; killing a sequence drops its nested tweens without
// their callbacks, and nested tweens never get OnKill.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() = default;  // an empty handle

  // A new empty sequence, playing (it begins in the next tween phase). An `owner` binds it to an
  // object: it dies with it and KillAll(owner) finds it.
  static Sequence Create(Object* owner = nullptr);

  Sequence Append(Tween tween);
  Sequence Join(Tween tween);
  Sequence Insert(float time, Tween tween);
  Sequence AppendInterval(float seconds);
  Sequence AppendCallback(std::function<void()> callback);
  Sequence InsertCallback(float time, std::function<void()> callback);
};

}  // namespace engine
