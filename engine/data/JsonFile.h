#pragma once
// Reading JSON text and files. Every failure is logged once and names the label and the JSON
// path of the place it stopped at:
//   "<label>: cannot read the file"
//   "<label>: <JSON path>: invalid JSON at line L, column C: <reason>"
// Reasons beyond syntax: a number too large for a double ("1e400"), and nesting deeper than
// kMaxJsonDepth arrays and objects (content never needs it; deeper text would exhaust the stack
// of the readers that walk it). A key repeated in one object gives a located warning
// "<label>: <JSON path>: duplicate key 'k' (the last one wins)" and the last value is kept.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

namespace engine {

inline constexpr std::size_t kMaxJsonDepth = 256;

bool ParseJson(std::string_view text, const std::string& label, Json& out);
// The same parse, logging nothing: false for any text ParseJson would warn or fail about.
bool ParseJsonQuietly(std::string_view text, Json& out);
// Appends `key` to a JSON pointer as one reference token, escaped: "~" -> "~0", "/" -> "~1".
void AppendJsonPointerToken(std::string& pointer, std::string_view key);
// A file the prefetch holds parsed (JsonPrefetch.h) is taken from it without a look at the disk.
bool ReadJsonFile(const std::filesystem::path& file, const std::string& label, Json& out);

}  // namespace engine
