#pragma once
// engine::Platform — the kinds of device the game can run on (or pretend to).
//
// Names are the command-line spellings of `--platform`: "desktop", "android", "ios".
#include <optional>
#include <string_view>

namespace engine {

enum class Platform { Desktop, Android, IOS };

// The platform's command-line name; "?" for a value outside the enum.
const char* ToString(Platform platform);
// The platform with this exact (lower-case) name; empty for anything else.
std::optional<Platform> ParsePlatform(std::string_view name);

}  // namespace engine
