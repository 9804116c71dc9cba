/*
 * Maps platforms to names and back.
 */
#include "engine/platform/Platform.h"

namespace engine {

const char* ToString(Platform platform) {
  switch (platform) {
    case Platform::Desktop: return "desktop";
    case Platform::Android: return "android";
    case Platform::IOS: return "ios";
  }
  return "?";
}

std::optional<Platform> ParsePlatform(std::string_view name) {
  // Parsing compares against ToString, so spellings live in one place; a new platform must also
  // join this list to be parsed.
  for (Platform p : {Platform::Desktop, Platform::Android, Platform::IOS}) {
    if (name == ToString(p)) return p;
  }
  return std::nullopt;
}

}  // namespace engine
