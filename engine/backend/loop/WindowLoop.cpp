/*
 * Joins a runtime, a window and a pacer into one frame-then-wait cycle. Frame notes the present
 * count before stepping, and Wait compares against it, so Wait belongs after Frame. The runtime
 * and the window are borrowed and must outlive the loop.
 */
#include "engine/backend/loop/WindowLoop.h"

#include <thread>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Runtime.h"

namespace engine {

WindowLoop::WindowLoop(Runtime& runtime, SdlBackend& window, int frameRate)
    : runtime_(runtime), window_(window), pacer_(frameRate, window.vsync()) {
  // Ends a WaitForEvent early; the destructor removes the handler because it refers to the window.
  runtime_.SetWakeHandler([&window] { window.Wake(); });
}

WindowLoop::~WindowLoop() { runtime_.SetWakeHandler(nullptr); }

void WindowLoop::Frame() {
  presentsBefore_ = window_.presentCount();
  runtime_.Step(pacer_.BeginFrame(FramePacer::Clock::now()));
}

void WindowLoop::Wait(bool stayAwake) {
  using Clock = FramePacer::Clock;
  FrameDemand demand = runtime_.frameDemand();
  if (stayAwake) demand.nextFrame = true;
  // An unchanged picture leaves the count as it was. No present then waited for the display, so
  // even a vsync window is paced by the clock for that frame.
  const FramePacer::Wait wait = pacer_.AfterFrame(demand, window_.presentCount() > presentsBefore_, Clock::now());
  if (!wait.forInput)
    std::this_thread::sleep_until(wait.until);
  else if (wait.until == Clock::time_point::max())
    window_.WaitForEvent(-1);
  else
    window_.WaitForEvent(std::chrono::duration<double>(wait.until - Clock::now()).count());
}

}  // namespace engine
