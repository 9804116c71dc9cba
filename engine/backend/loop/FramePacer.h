#pragma once
// engine::FramePacer — when a windowed main loop runs its next frame, and by how much time.
//
// After each frame the loop hands the pacer what the runtime needs (Runtime::frameDemand) and
// whether the frame was presented; the pacer says how to wait:
// - something needs the next frame: pace to the display. A frame presented on a vsync renderer
//   has waited for the display in its present, so the next one runs at once; otherwise the next
//   frame begins one frame time (1 / frameRate) after this one began (at once when late);
// - nothing does: sleep until input arrives or the earliest timed wake-up (none: input only).
// Before each frame the pacer gives its delta: the real time since the previous frame began, of
// which the time the loop was busy (working or pacing) counts at most `maxDelta` (a stall, such as
// a slow load, does not throw moving things forward) and the time it slept counts whole, so a
// timer waiting for that sleep is on time. The first frame steps by one frame time.
#include <chrono>

#include "engine/core/Runtime.h"

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  struct Wait {
    // true: until input or `until`; false: until `until` whatever comes (input waits its frame).
    bool forInput = false;
    Clock::time_point until;  // Clock::time_point::max(): no deadline
  };

  FramePacer(int frameRate, bool vsync, float maxDelta = 0.1f);

  // The delta of the frame that begins at `now`, in seconds.
  float BeginFrame(Clock::time_point now);
  // How to wait after the frame, asked at `now` (when the frame's work is done).
  Wait AfterFrame(const FrameDemand& demand, bool presented, Clock::time_point now);

  Clock::duration frameTime() const { return frameTime_; }

 private:
  Clock::duration frameTime_;
  bool vsync_;
  float maxDelta_;
  bool begun_ = false;
  Clock::time_point frameBegan_;
  Clock::time_point sleepBegan_;
  bool sleeping_ = false;
};

}  // namespace engine
