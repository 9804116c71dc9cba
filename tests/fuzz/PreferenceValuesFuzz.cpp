// Fuzz target: the preference store over a save file of any bytes (a damaged or hostile file)
// and over any keys and values. Opening must set a damaged file aside or read it, never crash;
// every value read back has the type and bytes last written.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/Harness.h"

namespace {

// A private folder for the save file, removed when the process ends.
struct Folder {
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gemroad-fuzz-prefs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder folder;
  static engine::testing::Harness h;
  h.ClearLog();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::filesystem::remove_all(folder.path);
  std::filesystem::create_directories(folder.path);
  const std::filesystem::path file = folder.path / "prefs.db";
  std::ofstream(file, std::ios::binary) << bytes;

  auto store = engine::PreferenceStore::OpenFile(file);
  // The input's halves as a key and a value, through every typed path.
  const std::string_view key = std::string_view(bytes).substr(0, size / 2);
  const std::string_view value = std::string_view(bytes).substr(size / 2);
  for (std::string_view k : {key, std::string_view("level"), std::string_view("hero")}) {
    store->GetInt(k);
    store->GetFloat(k);
    store->GetString(k);
    store->HasKey(k);
  }
  store->SetString(key, value);
  if (store->GetString(key) != value) std::abort();
  store->Transaction([&] {
    store->SetInt(key, static_cast<int>(size));
    store->DeleteKey(value);
  });
  if (key != value && store->GetInt(key, -1) != static_cast<int>(size)) std::abort();
  return 0;
}
