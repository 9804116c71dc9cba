/*
 * Turns the loop's timestamps into the step of each frame and the wait after it. The two calls
 * alternate: AfterFrame sets its deadline from the start that BeginFrame recorded, and BeginFrame
 * separates out the sleep that AfterFrame marked.
 */
#include "engine/backend/loop/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace engine {

FramePacer::FramePacer(int frameRate, bool vsync, float maxDelta)
    : frameTime_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / static_cast<double>(frameRate > 0 ? frameRate : 60)))),
      vsync_(vsync),
      maxDelta_(maxDelta) {}

float FramePacer::BeginFrame(Clock::time_point now) {
  using Seconds = std::chrono::duration<double>;
  double delta = Seconds(frameTime_).count();
  if (begun_) {
    const double elapsed = std::max(0.0, Seconds(now - frameBegan_).count());
    // With maxDelta_ 0.1, 0.3 s of work and then 2 s asleep give elapsed 2.3 and slept 2.0, so the
    // step is min(0.3, 0.1) + 2.0 = 2.1 s.
    const double slept = sleeping_ ? std::clamp(Seconds(now - sleepBegan_).count(), 0.0, elapsed) : 0.0;
    delta = std::min(elapsed - slept, static_cast<double>(maxDelta_)) + slept;
  }
  begun_ = true;
  sleeping_ = false;
  frameBegan_ = now;
  return static_cast<float>(delta);
}

FramePacer::Wait FramePacer::AfterFrame(const FrameDemand& demand, bool presented, Clock::time_point now) {
  if (demand.nextFrame) {
    if (presented && vsync_) return {false, now};
    return {false, std::max(now, frameBegan_ + frameTime_)};
  }
  sleeping_ = true;
  sleepBegan_ = now;
  // An infinite or NaN wakeIn means no timer is pending.
  if (!std::isfinite(demand.wakeIn)) return {true, Clock::time_point::max()};
  // Rounded up to the clock's tick, so the frame after the sleep is never short of the deadline.
  const auto wait = std::chrono::ceil<Clock::duration>(std::chrono::duration<double>(std::max(0.0, demand.wakeIn)));
  return {true, now + wait};
}

}  // namespace engine
