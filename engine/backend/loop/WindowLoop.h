#pragma once
// engine::WindowLoop — frames of a runtime drawn in a window, each followed by the wait a
// FramePacer decides (FramePacer.h): paced to the display while the runtime needs frames, asleep
// until input, a post from another thread or the earliest timed wake-up while it does not. The
// main loop's window mode (MainLoop.h); benchmarks run it on a runtime of their own.
//
// While it lives, a Post to the runtime from any thread wakes the window's wait.
#include "engine/backend/loop/FramePacer.h"

namespace engine {

class Runtime;
class SdlBackend;

class WindowLoop {
 public:
  WindowLoop(Runtime& runtime, SdlBackend& window, int frameRate);
  ~WindowLoop();
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  // Runs one frame, stepped by the real time since the last (FramePacer::BeginFrame).
  void Frame();
  // Waits until the next frame is due. `stayAwake`: never sleep, pace only (a run that counts its
  // frames needs them to come).
  void Wait(bool stayAwake = false);

 private:
  Runtime& runtime_;
  SdlBackend& window_;
  FramePacer pacer_;
  long long presentsBefore_ = 0;
};

}  // namespace engine
