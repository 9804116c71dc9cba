/*
 * Drives a tween along a timeline made of a delay followed by its loops. Advance and Complete go
 * through SetTime, which starts the tween on first reaching the end of the delay, plays each loop
 * crossed and fires callbacks. While busy is set, control calls made from callbacks are parked in
 * pending, and AfterControl then either finishes a completed tween or runs the parked request.
 */
#include "engine/tween/Animation.h"

#include <cmath>
#include <limits>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine::tweening {

double Seconds(float seconds, const char* op) {
  // NaN fails this comparison too, so it also becomes 0.
  if (seconds >= 0) return seconds;
  Log::Warning("{}: time {} s is not a positive number; using 0", op, seconds);
  return 0;
}

void Animation::Bind(Object* object) {
  target = object;
  targetLife = object ? object->life() : nullptr;
}

double Animation::fullDuration() const {
  if (infinite()) return std::numeric_limits<double>::infinity();
  // A delay of 0.5 with 3 loops of 2 s gives 6.5.
  return static_cast<double>(delay) + static_cast<double>(loops) * duration;
}

float Animation::Eased(float raw) const { return curve ? curve->Evaluate(raw) : ApplyEase(ease, raw); }

void Animation::Fire(Callback& callback, const char* what) {
  if (!callback.call) return;
  // The callable is moved out while it runs, so replacing the callback from inside it cannot
  // destroy the running function, and a nested Fire finds nothing to call. It is put back only if
  // the version has not changed.
  std::function<void()> running = std::move(callback.call);
  callback.call = nullptr;
  unsigned version = callback.version;
  Guarded(what, who(), running);
  if (callback.version == version) callback.call = std::move(running);
}

void Animation::SetTime(double t, bool silent) {
  if (killed) return;
  if (targetDead()) {
    killed = true;
    return;
  }
  if (t < delay || t < 0) {
    // Only a tween that had already passed its delay has a pose to take back to the start.
    bool showing = begun && !(time < delay || time < 0);
    time = t;
    completed = false;
    if (showing) {
      Play(0, 0, true);
      loop = 0;
    }
    return;
  }
  bool beginning = !begun;
  if (beginning) {
    begun = true;
    Begin();
    if (stopped()) return;
    if (speedBased) {
      // Until this point duration holds a speed: distance 10 at speed 4 becomes 2.5 s. Rewind
      // leaves begun set, so the conversion is not repeated.
      double speed = duration, distance = Distance();
      if (distance < 0) {
        Log::Warning("tween '{}' cannot be speed-based; its duration stays {} s", name, duration);
      } else if (speed > 0) {
        duration = distance / speed;
      } else {
        Log::Warning("tween '{}': speed {} is not positive; it ends at once", name, speed);
        duration = 0;
      }
    }
    // Without this, the division by duration below would be by zero.
    if (infinite() && duration <= 0) {
      Log::Warning("tween '{}' loops forever with no duration; it runs one loop", name);
      loops = 1;
    }
  }
  double full = fullDuration();
  if (t > full) t = full;
  if (!beginning && t == time && (completed || t < full)) return;  // nothing to show anew
  time = t;

  // With delay 1, duration 2 and 3 loops, t = 4.5 gives loop 1 at 1.5. At t = 7 the division would
  // name a loop 3 that does not exist, so the end is set to loop 2 at 2.
  bool atEnd = !infinite() && t >= full;
  long long toLoop;
  double pos;
  if (atEnd) {
    toLoop = loops - 1;
    pos = duration;
  } else {
    double local = t - delay;
    toLoop = static_cast<long long>(std::floor(local / duration));
    pos = local - static_cast<double>(toLoop) * duration;
    if (pos < 0) pos = 0;
  }

  // A large step still plays each skipped loop to its end and fires its onLoop. Callbacks may stop
  // the tween, hence the repeated tests.
  while (loop < toLoop) {
    Play(loop, duration, silent);
    if (stopped()) return;
    if (!silent) {
      Fire(onLoop, "tween OnLoop");
      if (stopped()) return;
    }
    ++loop;
  }
  while (loop > toLoop) {
    Play(loop, 0, silent);
    if (stopped()) return;
    --loop;
  }
  Play(loop, pos, silent);
  if (stopped()) return;
  if (!silent) {
    Fire(onUpdate, "tween OnUpdate");
    if (stopped()) return;
  }
  if (!atEnd) {
    completed = false;
    return;
  }
  if (completed) return;
  completed = true;
  if (silent) return;
  // The loop above stops short of the last loop, so its onLoop fires here.
  Fire(onLoop, "tween OnLoop");
  if (stopped()) return;
  ReachedEnd();
  if (stopped()) return;
  Fire(onComplete, "tween OnComplete");
}

void Animation::Advance(double delta) {
  busy = true;
  SetTime(time + delta, false);
  busy = false;
  AfterControl();
}

void Animation::Complete() {
  if (stopped()) return;
  if (busy) {
    pending = Pending::Complete;
    return;
  }
  if (infinite()) loops = loop + 1;  // an endless tween completes at the end of its current loop
  busy = true;
  // SetTime clamps infinity to the full duration.
  SetTime(std::numeric_limits<double>::infinity(), false);
  busy = false;
  AfterControl();
}

void Animation::Rewind() {
  if (stopped()) return;
  if (busy) {
    pending = Pending::Rewind;
    return;
  }
  busy = true;
  if (begun && !(time < delay || time < 0)) Play(0, 0, true);
  time = 0;
  loop = 0;
  completed = false;
  paused = true;
  busy = false;
}

void Animation::Restart() {
  if (stopped()) return;
  if (busy) {
    pending = Pending::Restart;
    return;
  }
  Rewind();
  paused = false;
}

void Animation::Kill() {
  if (killed) return;
  // Set before the callback, so a Kill from inside onKill returns at once.
  killed = true;
  if (!targetDead()) Fire(onKill, "tween OnKill");
}

void Animation::AfterControl() {
  if (stopped()) return;
  // Completion wins over a parked request, which is then not run.
  if (completed) {
    Finish();
    return;
  }
  Pending next = pending;
  // Cleared first, because Complete comes back through here and would otherwise meet the same
  // request again.
  pending = Pending::None;
  switch (next) {
    case Pending::None: break;
    case Pending::Complete: Complete(); break;
    case Pending::Rewind: Rewind(); break;
    case Pending::Restart: Restart(); break;
  }
}

void Animation::Finish() {
  killed = true;
  Fire(onKill, "tween OnKill");
}

}  // namespace engine::tweening
