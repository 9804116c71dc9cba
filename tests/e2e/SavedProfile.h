#pragma once
// A player's profile kept on disk between starts of the shipped game: a preference store in a
// temporary folder of its own (removed at the end), and the game started over it again and again,
// as a player closes it and opens it later.
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/Harness.h"

namespace e2e {

class SavedProfile {
 public:
  explicit SavedProfile(const std::string& name)
      : dir_(std::filesystem::temp_directory_path() / ("gemroad-e2e-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir_);
  }
  ~SavedProfile() {
    harness_.reset();
    std::filesystem::remove_all(dir_);
  }
  SavedProfile(const SavedProfile&) = delete;
  SavedProfile& operator=(const SavedProfile&) = delete;

  // Ends the running game, if any, and starts a new one over the saved store, its chance drawn
  // from `seed`; `setUp` first writes what the profile already holds. The game is not booted yet.
  engine::testing::Harness& Start(const std::function<void()>& setUp = nullptr, unsigned long long seed = 12345) {
    harness_.reset();
    harness_ = std::make_unique<engine::testing::Harness>(seed);
    engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenFile(dir_ / "prefs.db"));
    if (setUp) setUp();
    return *harness_;
  }
  engine::testing::Harness& h() { return *harness_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::testing::Harness> harness_;
};

}  // namespace e2e
