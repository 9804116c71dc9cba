#pragma once
// engine::Content — where the content files are: one root folder holding project.json, assets/,
// templates/ and scenes/. The asset database, the templates and the scene manager read from it.
//
// Set the root before the first load of a runtime (the databases load once per runtime, on first
// use). The default is "content", relative to the working directory.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Content {
 public:
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& root();

  // The file's path relative to the root when it lies inside it ("scenes/Level.json"), else the
  // path as given: how messages name files.
  static std::string Label(const std::filesystem::path& file);

  // The *.json files under the root's `folder`, recursively, in path order (empty when the folder
  // does not exist).
  static std::vector<std::filesystem::path> JsonFiles(std::string_view folder);
  // The same under another root (safe from any thread).
  static std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& root, std::string_view folder);
};

}  // namespace engine
