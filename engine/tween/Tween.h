#pragma once
// engine::Tween — a weak handle to a tween (or, through Sequence, a sequence) owned by the
// TweenManager.
//
// Making tweens. Every factory returns a handle to a tween that is already playing:
//   Tween::To(target, getter, setter, end, seconds)   any Tweenable value of an object
//   Tween::Float(from, to, seconds, onValue)          a virtual value, no object
//   Tween::Int(from, to, seconds, onValue)            rounded to the nearest (ties to even)
//   Tween::DelayedCall(seconds, call)                 a call after a wait
// Transform shortcuts live in TransformTween.h, sequences in Sequence.h. Options chain:
//   Tween::Float(0, 1, 0.5f, set).SetEase(Ease::InCubic).SetDelay(0.2f).OnComplete(done);
//
// Timing (see TweenManager.h for the frame): a tween advances in the tween phase of each frame by
// the frame's game delta (or unscaled delta), the first time in the frame it was made, unless it
// was made during the tween phase itself (then from the next frame). Time left over when a step
// ends carries into what follows; the final step writes the exact end value; OnComplete fires in
// the frame the end is reached. The start value is read when the tween begins (after its delay).
//
// Defaults: ease kDefaultEase (OutQuad), no delay, one loop, game time, duration-based.
//
// Liveness: a tween dies when it completes, is killed, or its target (or owner) dies; the last
// kills it silently, with no callbacks, and the target is never touched again. Every operation on
// a dead or empty handle does nothing; IsActive() tells. Tweens keep running on inactive objects.
//
// Tweens nested in a sequence are driven by it: options that change its layout (delay, loops,
// speed, time base) and controls (Kill, Complete, Rewind, Pause, Play, Restart) are refused on
// them with a log line; callbacks and eases may still be set.
//
// Every callback, getter and setter runs inside engine::Guarded. A getter or setter that throws
// kills its tween (silently, after the log line); a callback that throws only ends that call.
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
namespace tweening {
struct HandleAccess;
}

template <typename T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Color> || std::same_as<T, Quaternion>;

// Restart: each loop starts again from the start value. Yoyo: every second loop runs backwards.
enum class LoopType { Restart, Yoyo };

class Tween {
 public:
  Tween() = default;  // an empty handle

  // --- Making -------------------------------------------------------------------------------
  // Tweens a value of `target` from what `getter` returns when the tween begins to `end`,
  // writing through `setter`. Interpolation: linear per component; Quaternion along the shorter
  // arc; int rounded to the nearest. The tween dies with `target`, and KillAll(target) finds it.
  // A null target is refused with a log line (empty handle).
  template <Tweenable T>
  static Tween To(Object* target, std::type_identity_t<std::function<T()>> getter,
                  std::type_identity_t<std::function<void(T)>> setter, T end, float duration);
  // Virtual tweens: `onValue` receives the current value every step (the exact `to` last).
  // An `owner` binds the tween to an object like a target.
  static Tween Float(float from, float to, float duration, std::function<void(float)> onValue, Object* owner = nullptr);
  static Tween Int(int from, int to, float duration, std::function<void(int)> onValue, Object* owner = nullptr);
  // Runs `call` once `seconds` have passed (game time unless SetUnscaled); Kill cancels it.
  static Tween DelayedCall(float seconds, std::function<void()> call, Object* owner = nullptr);

  // --- Options (each returns the handle, for chaining) --------------------------------------
  Tween SetEase(Ease ease);
  // Eases with `curve` evaluated over progress 0..1 (the curve's value at 1 is the last shown).
  Tween SetEase(AnimationCurve curve);
  // Waits `seconds` before beginning (once, not per loop). Refused once the delay has passed.
  Tween SetDelay(float seconds);
  // `count` loops (1 = play once); -1 loops forever. 0 is read as 1 with a log line.
  Tween SetLoops(int count, LoopType type = LoopType::Restart);
  // Advances by unscaled time: runs on while the time scale is 0.
  Tween SetUnscaled(bool unscaled = true);
  // Reads the duration as a speed in units per second: when the tween begins its duration
  // becomes |end - start| / speed (for vectors and colours the distance; rotations in degrees).
  // Refused once the tween has begun.
  Tween SetSpeedBased(bool speedBased = true);
  // Names the tween for Dump and for KillAll's filter. Factories name their kind ("Move",
  // "Float", "Sequence"...).
  Tween SetName(std::string name);

  // Called after every step that moved the tween (the final one included).
  Tween OnUpdate(std::function<void()> callback);
  // Called at the end of every loop, the last included (before OnComplete).
  Tween OnLoop(std::function<void()> callback);
  // Called once when the end is reached (or Complete jumps there).
  Tween OnComplete(std::function<void()> callback);
  // Called once when the tween dies by Kill, KillAll or after completing; not when its target dies.
  Tween OnKill(std::function<void()> callback);

  // --- Control -------------------------------------------------------------------------------
  // Kills the tween; with `complete`, Complete() first.
  void Kill(bool complete = false);
  // Jumps to the end (beginning it first if it is still in its delay), writes the end value,
  // fires OnUpdate, OnLoop and OnComplete, then OnKill. An endlessly looping tween ends at the end
  // of its current loop. Called from the tween's own callbacks it happens after the current step.
  void Complete();
  // Back to the start values (and before the delay), paused. Nothing to restore before it began.
  void Rewind();
  void Pause();
  void Play();
  // Rewind, then Play.
  void Restart();

  // Alive: not completed, killed or bound to a dead object.
  bool IsActive() const;
  // Alive and not paused.
  bool IsPlaying() const;

  // Kills the live top-level tweens and sequences whose target or owner is `target` (in creation
  // order), completing each first when `complete`; with a `name`, only those of that name.
  // Returns how many. Tweens nested in sequences are left to their sequence.
  static int KillAll(const Object* target, bool complete = false, std::string_view name = {});
  static int CompleteAll(const Object* target, std::string_view name = {}) { return KillAll(target, true, name); }

  // Handles are equal when they name the same tween (all empty handles are equal).
  bool operator==(const Tween&) const = default;

 protected:
  friend struct tweening::HandleAccess;
  uint32_t slot_ = 0;
  uint64_t id_ = 0;
};

}  // namespace engine
