#include "engine/data/JsonFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

bool ParseJson(std::string_view text, const std::string& label, Json& out) {
  try {
    out = Json::parse(text.begin(), text.end());
    return true;
  } catch (const Json::parse_error& e) {
    // e.what() is "[json.exception.parse_error.101] parse error at line 3, column 5: ..."
    std::string what = e.what();
    std::size_t at = what.find("parse error");
    if (at != std::string::npos) what = what.substr(at + 11);  // " at line 3, column 5: ..."
    Log::Error("{}: invalid JSON{}", label, what);
    return false;
  }
}

bool ReadJsonFile(const std::filesystem::path& file, const std::string& label, Json& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("{}: cannot read the file", label);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return ParseJson(text.str(), label, out);
}

}  // namespace engine
