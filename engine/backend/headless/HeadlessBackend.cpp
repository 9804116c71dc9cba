/*
 * Accepts frames without drawing them. Open checks the requested size and publishes it to Screen;
 * Present then counts each frame and remembers how many commands the latest list held. Both
 * counters survive Close, and a Present while closed logs an error and changes neither.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace engine {

bool HeadlessBackend::Open(const BackendOptions& options) {
  if (options.width < 1 || options.height < 1) {
    Log::Error("headless backend: {} x {} is not a screen size", options.width, options.height);
    return false;
  }
  size_ = {options.width, options.height};
  Screen::SetSize(options.width, options.height);
  Screen::SetDpi(0);
  open_ = true;
  return true;
}

void HeadlessBackend::Present(const DrawList& list) {
  if (!open_) {
    Log::Error("headless backend: Present before Open; frame dropped");
    return;
  }
  ++frames_;
  lastCommands_ = list.size();
}

bool HeadlessBackend::SaveScreenshot(const std::string& path) {
  Log::Error("screenshot '{}': the headless backend draws no pixels (use the SDL offscreen mode)", path);
  return false;
}

}  // namespace engine
