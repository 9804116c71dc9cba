/*
 * A worker thread lists the files, then parses them one by one into a shared map, while Take waits
 * for and removes single entries. One mutex guards the map and its flags, and one condition
 * variable announces both the finished list and each finished file. An entry goes from Pending to
 * Parsed or LeftToTheReader; the latter makes Take return false so the caller reads the file
 * itself.
 */
#include "engine/data/JsonPrefetch.h"

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/data/Content.h"
#include "engine/data/JsonFile.h"

namespace engine {
namespace {

struct Prefetch {
  enum class State { Pending, Parsed, LeftToTheReader };
  struct File {
    State state = State::Pending;
    Json json;
  };

  std::mutex mutex;
  std::condition_variable changed;
  bool listed = false;  // `files` holds every file to come
  bool stopping = false;
  std::unordered_map<std::string, File> files;
  std::thread thread;
  std::atomic<bool> running{false};  // between Start and Stop: Take looks at nothing else

  void Run(const std::filesystem::path& root, const std::vector<std::string>& folders) {
    std::vector<std::filesystem::path> order;
    for (const std::string& folder : folders) {
      for (auto& file : Content::JsonFiles(root, folder)) order.push_back(std::move(file));
    }
    {
      std::lock_guard lock(mutex);
      // Listing everything as Pending before any parsing lets Take tell a file still to come from
      // one that is not covered.
      for (const auto& file : order) files.try_emplace(file.string());
      listed = true;
    }
    changed.notify_all();
    for (const auto& file : order) {
      // Reading and parsing happen outside the lock, so Take can collect finished files meanwhile.
      Json json;
      std::ifstream in(file, std::ios::binary);
      std::stringstream text;
      if (in) text << in.rdbuf();
      const bool parsed = in && ParseJsonQuietly(text.str(), json);
      {
        std::lock_guard lock(mutex);
        if (stopping) return;
        File& entry = files[file.string()];
        entry.state = parsed ? State::Parsed : State::LeftToTheReader;
        if (parsed) entry.json = std::move(json);
      }
      changed.notify_all();
    }
  }
};

Prefetch& The() {
  static Prefetch prefetch;
  return prefetch;
}

}  // namespace

void JsonPrefetch::Start(const std::filesystem::path& root, std::vector<std::string> folders) {
  Stop();
  Prefetch& p = The();
  p.running = true;
  p.thread = std::thread([&p, root, folders = std::move(folders)] { p.Run(root, folders); });
}

void JsonPrefetch::Stop() {
  Prefetch& p = The();
  if (!p.running) return;
  {
    // The lock must be released before the join, since the worker needs it to see `stopping`; it
    // checks after each parse, so a file in progress is finished first.
    std::lock_guard lock(p.mutex);
    p.stopping = true;
  }
  p.thread.join();
  std::lock_guard lock(p.mutex);
  p.files.clear();
  p.listed = false;
  p.stopping = false;
  p.running = false;
}

bool JsonPrefetch::Take(const std::filesystem::path& file, Json& out) {
  Prefetch& p = The();
  if (!p.running) return false;
  std::unique_lock lock(p.mutex);
  p.changed.wait(lock, [&] { return p.listed; });
  auto it = p.files.find(file.string());
  if (it == p.files.end()) return false;
  p.changed.wait(lock, [&] { return it->second.state != Prefetch::State::Pending; });
  const bool parsed = it->second.state == Prefetch::State::Parsed;
  if (parsed) out = std::move(it->second.json);
  // Erased even when parsing failed, so a later request for the same path returns false at once.
  p.files.erase(it);
  return parsed;
}

}  // namespace engine
