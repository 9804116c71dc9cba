#pragma once
// engine::JsonPrefetch — reads and parses the content's JSON files on a thread of its own, so that
// the databases' first load (in the first scene loads) finds them parsed: the main loop starts it
// before it opens the window, and the files are ready by the time the first frame is drawn.
//
// - ReadJsonFile takes a file's value from the prefetch, once (a second read goes to the disk),
//   waiting for the thread while the file is still to come. Files are matched by the path as
//   given, which is how the databases list them (Content::JsonFiles).
// - Only files read and parsed without a warning or an error are kept: every other file is left to
//   ReadJsonFile, which reads it again and logs what is wrong, on the main thread as always.
// - Stop waits for the thread and drops what was not taken. Start stops an earlier prefetch first.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace engine {

class JsonPrefetch {
 public:
  // Reads the *.json files under each of the root's `folders`, in order.
  static void Start(const std::filesystem::path& root, std::vector<std::string> folders);
  static void Stop();
  // Moves the prefetched value of `file` into `out`; false when the prefetch holds none.
  static bool Take(const std::filesystem::path& file, Json& out);
};

}  // namespace engine
