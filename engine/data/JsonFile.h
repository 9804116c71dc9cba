#pragma once
// Reading JSON text and files, with the failure logged once: "<label>: cannot read the file" or
// "<label>: invalid JSON at line L, column C: <reason>".
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

namespace engine {

bool ParseJson(std::string_view text, const std::string& label, Json& out);
bool ReadJsonFile(const std::filesystem::path& file, const std::string& label, Json& out);

}  // namespace engine
