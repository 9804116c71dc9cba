#pragma once
// engine::tweening::Animation — the internal body of a tween or a sequence: timing, loops,
// callbacks and the playhead. Callers never see it; they hold Tween handles (Tween.h), and the
// TweenManager owns every Animation.
//
// The playhead (SetTime) takes a time in seconds since the start, delay included, and may move
// either way (a yoyo sequence drives its children backwards). Moving it:
// - before the delay ends: nothing is shown; moving back there restores the start values;
// - the first time past the delay: Begin() captures the start values;
// - across loop boundaries: each boundary shows the end of the loop it leaves and fires OnLoop
//   (forward only);
// - then shows the new position and fires OnUpdate; reaching the end (finite loops) fires OnLoop
//   and OnComplete once.
// A silent move shows values but fires no callbacks (rewinds and loop jumps inside sequences).
// Callbacks run inside engine::Guarded; after each one the playhead stops if the animation was
// killed or its target died.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Curve.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::tweening {

// A duration, delay or wait given by a caller: negative and NaN read as 0, with a log line
// naming `op`.
double Seconds(float seconds, const char* op);

class Animation {
 public:
  explicit Animation(const char* kind) : name(kind) {}
  virtual ~Animation() = default;
  Animation(const Animation&) = delete;
  Animation& operator=(const Animation&) = delete;

  // Identity and ownership (set by the manager and by sequences).
  uint32_t slot = 0;
  uint64_t id = 0;
  Animation* parent = nullptr;  // the sequence this is nested in
  std::string name;
  Object* target = nullptr;
  std::shared_ptr<Life> targetLife;

  // Options.
  float delay = 0;
  double duration = 0;  // one loop; for speed-based tweens the speed until Begin resolves it
  long long loops = 1;  // < 0: infinite
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  std::shared_ptr<const AnimationCurve> curve;  // replaces `ease` when set
  bool unscaled = false;
  bool speedBased = false;
  bool paused = false;

  // A user callback; `version` counts replacements, so one that replaces itself while it runs
  // keeps its replacement.
  struct Callback {
    std::function<void()> call;
    unsigned version = 0;
    void Set(std::function<void()> f) {
      call = std::move(f);
      ++version;
    }
  };
  Callback onUpdate, onLoop, onComplete, onKill;

  // Playhead state.
  double time = 0;
  long long loop = 0;
  bool begun = false;
  bool completed = false;
  bool killed = false;
  bool busy = false;  // a root inside Advance/Complete: controls requested meanwhile are deferred
  enum class Pending { None, Complete, Rewind, Restart };
  Pending pending = Pending::None;

  void Bind(Object* object);
  bool targetDead() const { return targetLife && !targetLife->alive; }
  // Killed, or its target died (which kills it silently on the next touch).
  bool stopped() const { return killed || targetDead(); }
  bool infinite() const { return loops < 0; }
  // Delay plus every loop; infinity for infinite loops.
  double fullDuration() const;
  float Eased(float raw) const;

  void SetTime(double t, bool silent);

  // Control of a top-level animation (the handle refuses them on nested ones).
  void Advance(double delta);  // one frame of the manager
  void Complete();
  void Rewind();
  void Restart();
  void Kill();  // fires OnKill

  // Nested animations (a sequence's children), in start order.
  virtual void ForEachChild(const std::function<void(Animation&)>&) const {}
  // Speed-based tweens: the distance from start to end, known after Begin; < 0 when the kind
  // has no distance.
  virtual float Distance() const { return -1; }

 protected:
  virtual void Begin() {}
  // Shows position `pos` (0..duration) of loop `loopIndex`.
  virtual void Play(long long loopIndex, double pos, bool silent) = 0;
  // The end was reached (not silently), just before OnComplete.
  virtual void ReachedEnd() {}

  // Runs a callback inside the boundary.
  void Fire(Callback& callback, const char* what);
  const Object* who() const { return targetDead() ? nullptr : target; }
  bool yoyoBack(long long loopIndex) const { return loopType == LoopType::Yoyo && (loopIndex & 1) != 0; }

 private:
  void AfterControl();
  void Finish();
};

}  // namespace engine::tweening
