#pragma once
// engine::JsonLinesFile — an append-only record of events, one JSON object per line, kept in
// memory and (once a directory is set) appended to `<directory>/<fileName>`.
//
// - Every record is kept in memory as the exact line written, in order, whether or not a
//   directory is set; tests read `lines()`.
// - With a directory, each record is appended and flushed at once (the directory is made when
//   missing), so a line written before a crash is in the file after it. Lines written before
//   the directory was set stay in memory only.
// - A write that fails logs one error naming the file; further failures stay quiet until a
//   write succeeds again. The record in memory is kept either way.
// - Text that is not valid UTF-8 is written with replacement characters, never thrown on.
// - Main thread only.
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class JsonLinesFile {
 public:
  explicit JsonLinesFile(std::string fileName) : fileName_(std::move(fileName)) {}

  // An empty directory keeps records in memory only.
  void SetDirectory(const std::filesystem::path& directory);
  // The file appended to; empty when no directory is set.
  const std::filesystem::path& path() const { return path_; }

  void Append(const nlohmann::ordered_json& record);
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::string fileName_;
  std::filesystem::path path_;
  std::vector<std::string> lines_;
  bool failing_ = false;
};

}  // namespace engine
