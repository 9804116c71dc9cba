#pragma once
// A fresh, empty folder under the system's temporary directory, removed with the object.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

struct TempDir {
  std::filesystem::path path;

  TempDir() {
    static std::atomic<int> next{0};
    path = std::filesystem::temp_directory_path() /
           ("gq_services_" + std::to_string(getpid()) + "_" + std::to_string(next++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The file's lines, without their line ends; empty when the file is missing.
  static std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};
