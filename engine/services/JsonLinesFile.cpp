/*
 * Serialises each record to one line, keeps it in memory, then opens the file afresh to append it
 * if a path is set.
 */
#include "engine/services/JsonLinesFile.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

void JsonLinesFile::SetDirectory(const std::filesystem::path& directory) {
  path_ = directory.empty() ? std::filesystem::path() : directory / fileName_;
  // A new target starts with a clean state, so its first failure is logged.
  failing_ = false;
}

void JsonLinesFile::Append(const nlohmann::ordered_json& record) {
  // Indent -1 keeps the record on one line; newlines inside text are escaped.
  std::string line = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  lines_.push_back(line);
  if (path_.empty()) return;

  std::error_code ec;
  std::filesystem::create_directories(path_.parent_path(), ec);
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  if (out) {
    out << line << '\n';
    out.flush();
  }
  // Tested after the flush, so a failed write counts as well as a failed open.
  if (!out) {
    if (!failing_) {
      std::string reason = ec ? ec.message() : std::strerror(errno);
      Log::Error("{}: cannot append event: {}", path_.string(), reason);
    }
    failing_ = true;
    return;
  }
  failing_ = false;
}

}  // namespace engine
