/*
 * Stores the platform and screen density for the current runtime. Both checked setters validate
 * first and change the value only on success.
 */
#include "engine/platform/Device.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Device& Device::Get() { return Runtime::Get().Service<Device>(); }

bool Device::SetPlatformByName(std::string_view name) {
  std::optional<Platform> parsed = ParsePlatform(name);
  if (!parsed) {
    Log::Error("--platform: unknown platform '{}' (expected desktop, android or ios); staying on {}", name,
               ToString(platform_));
    return false;
  }
  platform_ = *parsed;
  return true;
}

void Device::SetScreenDpi(float dpi) {
  // The isfinite test is needed beside the sign test, since NaN < 0 is false.
  if (!std::isfinite(dpi) || dpi < 0) {
    Log::Error("Device::SetScreenDpi: {} is not a density (0 for unknown, else positive); keeping {}", dpi, screenDpi_);
    return;
  }
  screenDpi_ = dpi;
}

}  // namespace engine
