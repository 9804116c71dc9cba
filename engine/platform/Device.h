#pragma once
// engine::Device — the runtime's service that says what we run on: the platform and the
// screen's density.
//
// - platform(): Platform::Desktop unless set. The app sets it from `--platform android|ios`
//   (SetPlatformByName) to pretend to be a phone; nothing else changes with it.
// - screenDpi(): dots per inch of the screen, set by the window backend; 0 means unknown
//   (the default, and what the headless backend reports). Negative or non-finite values are
//   refused with an error line and the old value stays.
// - Values live as long as the runtime; a fresh runtime starts from the defaults.
// - Main thread only.
#include <string_view>

#include "engine/platform/Platform.h"

namespace engine {

class Device {
 public:
  // The current runtime's service.
  static Device& Get();

  Platform platform() const { return platform_; }
  void SetPlatform(Platform platform) { platform_ = platform; }
  // Sets the platform from its command-line name; an unknown name is logged (with the
  // accepted names) and the platform stays. Returns whether the name was known.
  bool SetPlatformByName(std::string_view name);

  float screenDpi() const { return screenDpi_; }
  void SetScreenDpi(float dpi);

 private:
  Platform platform_ = Platform::Desktop;
  float screenDpi_ = 0;
};

}  // namespace engine
