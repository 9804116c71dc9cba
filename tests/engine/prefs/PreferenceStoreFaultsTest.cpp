// PreferenceStore under hostile environments: a file that is fine but cannot be used now is left
// untouched and the game runs on a copy of its values; writes the database refuses wait in memory
// and reach the file later, in order; a damaged file gives up only the rows it cannot give.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/Harness.h"
#include "tests/engine/prefs/FaultyVfs.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::PreferenceStore;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PreferenceStoreFaults : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "gemroad-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path File() const { return dir_ / "prefs.db"; }
  // A good save in rollback-journal mode, as an older build or another tool leaves it.
  void WriteRollbackSave() {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                           "INSERT INTO prefs VALUES ('level', 7), ('hero', 'Mage');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  std::vector<std::string> Folder() const {
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  engine::testing::Harness h;
  fs::path dir_;
};

// Each environment fault at opening leaves the save exactly as it was, runs on a copy of what it
// holds, says so once, and reports values as not kept.
TEST_F(PreferenceStoreFaults, AnUnusableEnvironmentLeavesTheSaveUntouchedAndRunsOnACopy) {
  h.ExpectLog(engine::LogLevel::Error, "could not be used");
  struct Case {
    const char* name;
    std::function<void(prefstest::Faults&, const fs::path&)> fault;
    bool valuesReadable;
  };
  const Case cases[] = {
      {"read-only file", [](prefstest::Faults& f, const fs::path&) { f.readOnlyMain = true; }, true},
      {"full disk", [](prefstest::Faults& f, const fs::path&) { f.diskFull = true; }, true},
      {"no permission", [](prefstest::Faults& f, const fs::path&) { f.refuseOpen = {"/prefs.db"}; }, false},
      {"-wal of another user", [](prefstest::Faults& f, const fs::path&) { f.refuseOpen = {"prefs.db-wal"}; }, true},
      {"-shm of another user",
       [](prefstest::Faults& f, const fs::path&) {
         f.refuseShm = true;
         f.refuseOpen = {"prefs.db-shm"};
       },
       true},
      {"-wal is a folder",
       [](prefstest::Faults&, const fs::path& file) { fs::create_directory(file.string() + "-wal"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    h.ClearLog();
    WriteRollbackSave();
    const std::string before = ReadFile(File());
    const std::vector<std::string> folder = [&] {
      prefstest::FaultyVfs vfs;
      c.fault(vfs.faults, File());
      const std::vector<std::string> names = Folder();
      auto store = PreferenceStore::OpenFile(File());
      EXPECT_FALSE(store->valuesKept());
      EXPECT_NE(store->problem().find("prefs.db"), std::string::npos) << store->problem();
      EXPECT_EQ(store->GetInt("level", -1), c.valuesReadable ? 7 : -1);
      EXPECT_EQ(store->GetString("hero"), c.valuesReadable ? "Mage" : "");
      store->SetInt("level", 8);  // the game goes on in memory
      EXPECT_EQ(store->GetInt("level"), 8);
      EXPECT_EQ(h.errors("the file is left as it is"), 1) << h.LogText();
      EXPECT_EQ(h.CountLog(LogLevel::Warning), 0) << h.LogText();
      return names;
    }();
    EXPECT_TRUE(ReadFile(File()) == before) << "the save is not touched";
    EXPECT_EQ(Folder(), folder) << "nothing is set aside or left behind";
    EXPECT_EQ(PreferenceStore::OpenFile(File())->GetInt("level"), 7) << "the save still opens once the fault is gone";
  }
}

// A full disk during play: values wait in memory, reads see them, the store says they are not
// kept; once there is room they all reach the file, transactions whole.
TEST_F(PreferenceStoreFaults, WritesRefusedByAFullDiskWaitAndReachTheFileLater) {
  h.ExpectLog(engine::LogLevel::Warning, "refused a write (database or disk is full)");
  {
    prefstest::FaultyVfs vfs;
    auto store = PreferenceStore::OpenFile(File());
    store->SetInt("coins", 1);
    vfs.faults.diskFull = true;
    store->SetInt("coins", 2);
    EXPECT_TRUE(store->Transaction([&] {
      store->SetInt("coins", 3);
      store->SetString("bought", "sword");
    }));
    store->DeleteKey("never");
    EXPECT_EQ(store->GetInt("coins"), 3);
    EXPECT_EQ(store->GetString("bought"), "sword");
    EXPECT_FALSE(store->valuesKept());
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(store->RetryPending()) << "the writes still wait";
    EXPECT_EQ(h.CountLog(LogLevel::Warning, "refused a write"), 1) << h.LogText();

    vfs.faults.diskFull = false;
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->RetryPending()) << "nothing waits any more";
    EXPECT_TRUE(store->valuesKept());
  }
  auto store = PreferenceStore::OpenFile(File());
  EXPECT_EQ(store->GetInt("coins"), 3);
  EXPECT_EQ(store->GetString("bought"), "sword");
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

// Another process holds the database: no write blocks or is lost, reads see every value at once,
// one warning is logged, a transaction refused as busy stays all-or-nothing, and what waits is
// written once the other process lets go — at the latest when the store closes.
TEST_F(PreferenceStoreFaults, WritesRefusedAsBusyWaitInOrderAndAreWrittenAtTheLatestOnClose) {
  h.ExpectLog(engine::LogLevel::Warning, "refused a write (busy");
  h.ExpectLog(engine::LogLevel::Error, "NaN cannot be stored");
  h.ExpectLog(engine::LogLevel::Error, "a write failed; every write of the transaction was rolled back");
  auto store = PreferenceStore::OpenFile(File());
  store->SetInt("coins", 0);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().string().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  for (int i = 1; i <= 600; ++i) store->SetInt("coins", i);  // a frame's worth of writes each
  store->SetString("hero", "Mage");
  EXPECT_TRUE(store->Transaction([&] {
    store->SetInt("gems", 5);
    store->DeleteKey("hero");
  }));
  EXPECT_FALSE(store->Transaction([&] {
    store->SetInt("gems", 6);
    store->SetFloat("bad", NAN);
  }));
  EXPECT_EQ(store->GetInt("coins"), 600);
  EXPECT_EQ(store->GetInt("gems"), 5) << "the failed transaction left nothing";
  EXPECT_FALSE(store->HasKey("hero"));
  EXPECT_TRUE(store->valuesKept()) << "busy is no failure of the save";
  EXPECT_EQ(h.CountLog(LogLevel::Warning, "busy"), 1) << h.LogText();

  // The other process lets go while the store closes; the close waits for it.
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  store.reset();
  release.join();
  sqlite3_close(other);

  store = PreferenceStore::OpenFile(File());
  EXPECT_EQ(store->GetInt("coins"), 600);
  EXPECT_EQ(store->GetInt("gems"), 5);
  EXPECT_FALSE(store->HasKey("hero"));
  EXPECT_EQ(h.errors("rolled back"), 1) << h.LogText();
  EXPECT_EQ(h.errors(), 2) << h.LogText();  // and the refused NaN
}

// A damaged page costs the rows on it, not the whole save.
TEST_F(PreferenceStoreFaults, ACorruptPageGivesUpOnlyItsRows) {
  h.ExpectLog(engine::LogLevel::Warning, "is not a usable preference database (database disk image is malformed)");
  constexpr int kRows = 400;
  {
    auto store = PreferenceStore::OpenFile(File());
    for (int i = 0; i < kRows; ++i) store->SetString("key" + std::to_string(1000 + i), std::string(200, 'v'));
  }
  std::string bytes = ReadFile(File());
  ASSERT_GT(bytes.size(), 20 * 4096u);
  const std::size_t page = 12;  // a leaf in the middle of the table
  for (std::size_t i = (page - 1) * 4096; i < page * 4096; ++i) bytes[i] = static_cast<char>(i * 31);
  std::ofstream(File(), std::ios::binary | std::ios::trunc) << bytes;

  auto store = PreferenceStore::OpenFile(File());
  int kept = 0;
  for (int i = 0; i < kRows; ++i) kept += store->GetString("key" + std::to_string(1000 + i)) == std::string(200, 'v');
  EXPECT_GT(kept, kRows * 3 / 4) << "most rows are salvaged";
  EXPECT_LT(kept, kRows);
  ASSERT_EQ(h.CountLog(LogLevel::Warning, "moved it to"), 1) << h.LogText();
  EXPECT_NE(h.LogText().find("with the " + std::to_string(kept) + " value(s) that could still be read"),
            std::string::npos)
      << h.LogText();
  EXPECT_TRUE(store->valuesKept());
  store.reset();
  EXPECT_EQ(PreferenceStore::OpenFile(File())->GetString("key1000"), std::string(200, 'v')) << "salvaged into the file";
}

}  // namespace
