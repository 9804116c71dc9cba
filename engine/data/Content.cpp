/*
 * Keeps the content root in one static path and resolves files against it. Label turns a file path
 * into its name for messages, first by comparing path elements and, if that doesn't settle it,
 * through the file system. JsonFiles lists a folder's files in a repeatable order.
 */
#include "engine/data/Content.h"

#include <algorithm>
#include <system_error>

namespace engine {
namespace {
// A function-local static is initialised on first use, so static initialisers in other units can
// call this.
std::filesystem::path& Root() {
  static std::filesystem::path root = "content";
  return root;
}
}  // namespace

void Content::SetRoot(std::filesystem::path root) { Root() = std::move(root); }

const std::filesystem::path& Content::root() { return Root(); }

std::string Content::Label(const std::filesystem::path& file) {
  // Files the databases list are spelled root / relative: that needs no look at the disk. Other
  // spellings (absolute, "..", links) go through the file system.
  const std::filesystem::path& root = Root();
  auto [inRoot, inFile] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  // With root "content", content/scenes/Level.json leaves scenes/Level.json. A root written
  // "content/" ends in an empty element, which the second condition allows to stay unmatched.
  if (!root.empty() && (inRoot == root.end() || (std::next(inRoot) == root.end() && inRoot->empty()))) {
    std::filesystem::path rest;
    for (auto it = inFile; it != file.end(); ++it) rest /= *it;
    // A rest such as ../x.json may lead out of the root, so it is left to the file system below.
    if (!rest.empty() &&
        std::none_of(rest.begin(), rest.end(), [](const auto& part) { return part == ".." || part == "."; }))
      return rest.generic_string();
  }
  std::error_code ec;
  std::filesystem::path relative = std::filesystem::relative(file, Root(), ec);
  if (ec || relative.empty() || *relative.begin() == "..") return file.generic_string();
  return relative.generic_string();
}

std::vector<std::filesystem::path> Content::JsonFiles(std::string_view folder) { return JsonFiles(Root(), folder); }

std::vector<std::filesystem::path> Content::JsonFiles(const std::filesystem::path& root, std::string_view folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  std::filesystem::path dir = root / folder;
  if (!std::filesystem::is_directory(dir, ec)) return files;
  // The error_code overloads report instead of throwing: a failed step ends the walk and the files
  // found so far are returned.
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
  }
  // Directory iteration has no specified order.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace engine
