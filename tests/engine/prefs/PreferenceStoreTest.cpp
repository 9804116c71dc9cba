// PreferenceStore: typed access, persistence across reopening and process kill, recovery from a
// damaged file, the data folder and the current store.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/Harness.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;

// Reads the whole file unformatted, so NUL bytes and line ends come through unchanged. A file that
// cannot be opened gives an empty string rather than an error.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the file's former content. The stream is a temporary, so it is flushed and closed at
// the end of the statement and the bytes can be read back as soon as the call returns.
void WriteFile(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A fresh folder per test, removed afterwards; the harness keeps the log quiet and captured.
class PreferenceStoreFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X characters, so the pattern has to be a
    // writable string and not a literal.
    std::string pattern = (fs::temp_directory_path() / "gemroad-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  // Removing the folder as a whole also takes the write-ahead log and any files that were set
  // aside next to the database.
  void TearDown() override { fs::remove_all(dir_); }

  fs::path File() const { return dir_ / "prefs.db"; }
  // Finds damaged databases that OpenFile moved away, by their name prefix. Names containing
  // "-wal" are skipped so that a log moved along with its database does not count as a second one.
  // The order of the result is whatever the directory iteration yields.
  std::vector<fs::path> SetAsideFiles() const {
    std::vector<fs::path> found;
    for (auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      // rfind with start position 0 can match at the very beginning only, which makes it a
      // starts-with test.
      if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos)
        found.push_back(entry.path());
    }
    return found;
  }

  engine::testing::Harness h;
  fs::path dir_;
};

TEST_F(PreferenceStoreFileTest, ValuesAndTypesSurviveReopening) {
  // The explicit length of 4 keeps the bytes a, NUL, b, 0xff. Without it the constructor would
  // stop at the NUL and the string would be just "a".
  const std::string binary("a\0b\xff", 4);
  {
    // The block ends the first store's life before the second one opens, so the checks below read
    // what reached the file and not values held in memory.
    auto store = PreferenceStore::OpenFile(File());
    store->SetInt("level", 12);
    store->SetFloat("volume", 0.1f);
    store->SetString("name", "Tiến");
    // The empty string is a valid key of its own, here holding bytes that are not valid text.
    store->SetString("", binary);
    store->SetString("level2", "x");
    store->SetInt("level2", -5);  // the last set decides the type
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
    store->Save();
  }
  auto store = PreferenceStore::OpenFile(File());
  EXPECT_EQ(store->GetInt("level"), 12);
  // 0.1f has no exact binary form, so the plain equality would fail if the value were rounded on
  // its way through the file, for example by a short decimal text.
  EXPECT_EQ(store->GetFloat("volume"), 0.1f) << "floats come back exactly";
  EXPECT_EQ(store->GetString("name"), "Tiến");
  EXPECT_EQ(store->GetString(""), binary);
  EXPECT_EQ(store->GetInt("level2"), -5);
  EXPECT_FALSE(store->HasKey("gone"));
  // Both counts are zero or more, so a sum of zero proves that neither a warning nor an error was
  // logged.
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning) + h.errors(), 0) << h.LogText();
}

// The child writes and dies, and the parent opens the file only after waitpid has reported the
// death. The two processes share the folder path, so the parent sees exactly what the child left
// on disk.
TEST_F(PreferenceStoreFileTest, ValueSetRightBeforeTheProcessIsKilledIsKept) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child must not leave this block: it would carry on as a second copy of the test run, and
  // its TearDown would delete the folder the parent still needs.
  if (child == 0) {
    auto store = PreferenceStore::OpenFile(File());
    store->SetInt("coins", 1234);
    store->SetString("hero", "Mage");
    // SIGKILL cannot be caught, so no destructor runs and Save is not called. Whatever is found
    // later was already written by the setters themselves.
    kill(getpid(), SIGKILL);
    _exit(3);  // not reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // If the kill had no effect, the child would exit with code 3. That is a normal exit and not a
  // signal, so the test would stop here.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
  // The child never closed the store: its commits live only in the write-ahead log.
  ASSERT_TRUE(fs::exists(File().string() + "-wal"));

  auto store = PreferenceStore::OpenFile(File());
  EXPECT_EQ(store->GetInt("coins"), 1234);
  EXPECT_EQ(store->GetString("hero"), "Mage");
}

// A transaction's writes are there together after reopening, or not at all: a refused write,
// an exception or a failure inside a nested transaction rolls every write back.
TEST_F(PreferenceStoreFileTest, ATransactionCommitsAllItsWritesOrNone) {
  h.ExpectLog(engine::LogLevel::Error, "PreferenceStore.SetFloat('x'): NaN cannot be stored");
  h.ExpectLog(engine::LogLevel::Error, "a write failed; every write of the transaction was rolled back");
  struct Case {
    const char* name;
    std::function<void(PreferenceStore&)> body;
    // What the outer Transaction call should return. The checks after reopening derive their
    // expected values from it as well.
    bool commits;
  };
  const Case cases[] = {
      {"plain",
       [](PreferenceStore& s) {
         s.SetInt("coins", 0);
         s.SetInt("bonus", 3);
         s.DeleteKey("old");
       },
       true},
      {"refused write",
       [](PreferenceStore& s) {
         s.SetInt("coins", 0);
         s.SetInt("bonus", 3);
         // The two writes before this one succeed, yet the refused NaN undoes them too: after
         // reopening, coins is 10 again and bonus is missing.
         s.SetFloat("x", NAN);
       },
       false},
      {"nested failure",
       [](PreferenceStore& s) {
         s.SetInt("coins", 0);
         // The inner call returns false and the body simply goes on, but the failure sticks to the
         // outer transaction. Its own valid writes, coins before and the deletion after, are
         // rolled back as well.
         EXPECT_FALSE(s.Transaction([&] {
           s.SetInt("bonus", 3);
           s.SetFloat("x", NAN);
         }));
         s.DeleteKey("old");
       },
       false},
      {"nested success",
       [](PreferenceStore& s) {
         s.SetInt("coins", 0);
         // An inner success leaves the outer transaction open: the deletion that follows still
         // belongs to it, and the outer call's result is true.
         EXPECT_TRUE(s.Transaction([&] { s.SetInt("bonus", 3); }));
         s.DeleteKey("old");
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts the case without the previous case's database. In the first round there is no file
    // yet, which fs::remove reports by returning false instead of throwing.
    fs::remove(File());
    {
      auto store = PreferenceStore::OpenFile(File());
      // The starting values make each write of a body visible afterwards: coins goes from 10 to 0,
      // bonus from missing to 3, and old from present to deleted.
      store->SetInt("coins", 10);
      store->SetString("old", "kept");
      EXPECT_EQ(store->Transaction([&] {
        c.body(*store);
        // This holds in the failing cases too. After the refused NaN or the failed inner
        // transaction coins still reads 0, so the rollback takes place when the outer body has
        // returned and not at the moment of failure.
        EXPECT_EQ(store->GetInt("coins", -1), 0) << "reads inside see the transaction's writes";
      }),
                c.commits);
    }
    // The first store was closed at the end of the block above, so these values come from the
    // file.
    auto store = PreferenceStore::OpenFile(File());
    EXPECT_EQ(store->GetInt("coins", -1), c.commits ? 0 : 10);
    // bonus did not exist before the transaction, so a rollback shows up as the default -1, not as
    // an older value.
    EXPECT_EQ(store->GetInt("bonus", -1), c.commits ? 3 : -1);
    EXPECT_EQ(store->HasKey("old"), !c.commits);
    EXPECT_EQ(h.errors("rolled back") > 0, !c.commits);
    // Without this, the error logged by "nested failure" would still be counted in "nested
    // success", which expects none.
    h.ClearLog();
  }
}

// The exception has to pass through Transaction with its type intact, and the write made before
// the throw has to be undone on the way out.
TEST_F(PreferenceStoreFileTest, AnExceptionInsideATransactionRollsBackAndReachesTheCaller) {
  auto store = PreferenceStore::OpenFile(File());
  store->SetInt("coins", 10);
  EXPECT_THROW(store->Transaction([&] {
    store->SetInt("coins", 0);
    throw std::runtime_error("purchase failed");
  }),
               std::runtime_error);
  // Reads from the same open store, so the rollback has to show without reopening.
  EXPECT_EQ(store->GetInt("coins"), 10);
  // This would fail if the exception had left the earlier transaction open or still marked as
  // failed.
  EXPECT_TRUE(store->Transaction([&] { store->SetInt("coins", 4); })) << "the store takes transactions again";
  EXPECT_EQ(store->GetInt("coins"), 4);
}

TEST_F(PreferenceStoreFileTest, AProcessKilledInsideATransactionLeavesTheOldValues) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = PreferenceStore::OpenFile(File());
    // Set outside the transaction, so it is committed on its own and survives the kill that
    // discards the 0 written below.
    store->SetInt("coins", 10);
    store->Transaction([&] {
      store->SetInt("coins", 0);
      store->SetInt("bonus", 3);
      // Dies while the body is still running, before Transaction can commit, so the next open must
      // find neither the new coins value nor bonus.
      kill(getpid(), SIGKILL);
    });
    _exit(3);  // not reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
  auto store = PreferenceStore::OpenFile(File());
  EXPECT_EQ(store->GetInt("coins"), 10);
  EXPECT_FALSE(store->HasKey("bonus"));
}

TEST_F(PreferenceStoreFileTest, DamagedFileIsSetAsideAndAFreshStoreStarts) {
  h.ExpectLog(engine::LogLevel::Warning, "is not a usable preference database");
  struct Case {
    const char* name;
    // Leaves an unusable file at the given path. Each case breaks it at a different level: no
    // database at all, a database with broken content, and a sound database with the wrong table.
    std::function<void(const fs::path&)> damage;
  };
  const Case cases[] = {
      {"garbage bytes", [](const fs::path& f) { WriteFile(f, std::string(5000, '\x5a') + "not a database"); }},
      {"corrupt pages",
       [](const fs::path& f) {
         {
           auto store = PreferenceStore::OpenFile(f);
           // 400 values of 200 bytes are 80,000 bytes of text, well above the 12,288 bytes the
           // size check below asks for. Closing the store at the end of the block lets the rows
           // reach the main file before it is read.
           for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
         }
         std::string bytes = ReadFile(f);
         // A failed ASSERT inside a lambda returns from the lambda only. The test body would go on
         // with the file as it is.
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Starting at offset 4112 leaves the database header at the front intact, so the file
         // still looks like SQLite and the damage lies in what follows. Every seventh byte is
         // overwritten; the first one becomes 4112 * 31 = 127472, cut down to its low byte 240.
         for (size_t i = 4096 + 16; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
         WriteFile(f, bytes);
       }},
      {"foreign schema",
       [](const fs::path& f) {
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(f.string().c_str(), &db), SQLITE_OK);
         // The table has the name prefs but foreign columns, so the file opens without trouble in
         // SQLite and has to be rejected for its schema.
         ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, payload BLOB)", nullptr, nullptr, nullptr),
                   SQLITE_OK);
         sqlite3_close(db);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the file the previous case had set aside; otherwise the count of exactly one below
    // would fail from the second case on.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    h.ClearLog();
    c.damage(File());
    // Has to be read before OpenFile, which moves the damaged file away and puts a new database in
    // its place.
    const std::string damaged = ReadFile(File());

    auto store = PreferenceStore::OpenFile(File());
    const auto aside = SetAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary files.
    EXPECT_TRUE(ReadFile(aside[0]) == damaged) << "the damaged file is kept as it was";
    EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "moved it to"), 1) << h.LogText();
    EXPECT_EQ(h.errors(), 0) << h.LogText();

    store->SetInt("fresh", 5);
    // Closes the store first, so that the value read next comes from the file.
    store.reset();
    EXPECT_EQ(PreferenceStore::OpenFile(File())->GetInt("fresh"), 5) << "the fresh store is a real file store";
  }

  // A second damaged file within the same second must not overwrite the first one set aside.
  WriteFile(File(), "garbage again");
  // The folder still holds the file set aside in the last case, and this open adds another. If the
  // second had taken the first one's name, the count would be 1.
  PreferenceStore::OpenFile(File());
  EXPECT_EQ(SetAsideFiles().size(), 2u);
}

// One row per situation: what is done to key "k" (with "other" set beforehand), then what every
// typed getter (defaults -1, -1.5, "dflt") and HasKey see, and how many lines were logged.
TEST(PreferenceStoreTest, TypedAccessTable) {
  using Act = std::function<void(PreferenceStore&)>;
  struct Case {
    const char* name;
    Act act;
    int asInt;
    float asFloat;
    std::string asString;
    bool has, otherKept;
    // A present key gives 2 warnings, one from each getter of another type: with int 7 stored,
    // GetFloat and GetString warn and return their defaults. A missing key gives none, and HasKey
    // does not warn.
    int warnings, errors;
  };
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"missing", [](PreferenceStore&) {}, -1, -1.5f, "dflt", false, true, 0, 0},
      {"int", [](PreferenceStore& s) { s.SetInt("k", 7); }, 7, -1.5f, "dflt", true, true, 2, 0},
      {"int min", [](PreferenceStore& s) { s.SetInt("k", INT_MIN); }, INT_MIN, -1.5f, "dflt", true, true, 2, 0},
      {"float", [](PreferenceStore& s) { s.SetFloat("k", 0.1f); }, -1, 0.1f, "dflt", true, true, 2, 0},
      {"whole float stays float", [](PreferenceStore& s) { s.SetFloat("k", 3.0f); }, -1, 3.0f, "dflt", true, true, 2,
       0},
      {"infinite float", [](PreferenceStore& s) { s.SetFloat("k", kInf); }, -1, kInf, "dflt", true, true, 2, 0},
      {"digits string is no int", [](PreferenceStore& s) { s.SetString("k", "12"); }, -1, -1.5f, "12", true, true, 2,
       0},
      {"empty string is a value", [](PreferenceStore& s) { s.SetString("k", ""); }, -1, -1.5f, "", true, true, 2, 0},
      {"last set decides the type",
       [](PreferenceStore& s) {
         s.SetInt("k", 7);
         s.SetString("k", "x");
       },
       -1, -1.5f, "x", true, true, 2, 0},
      {"NaN is refused",
       [](PreferenceStore& s) {
         s.SetFloat("k", 2.0f);
         // The refused write leaves the earlier value and its type alone, so GetFloat still
         // returns 2.0.
         s.SetFloat("k", std::numeric_limits<float>::quiet_NaN());
       },
       -1, 2.0f, "dflt", true, true, 2, 1},
      {"delete key",
       [](PreferenceStore& s) {
         s.SetInt("k", 7);
         s.DeleteKey("k");
         // Deleting a key that does not exist is no error: the row expects an empty log.
         s.DeleteKey("never there");
       },
       -1, -1.5f, "dflt", false, true, 0, 0},
      {"delete all",
       [](PreferenceStore& s) {
         s.SetInt("k", 7);
         // Also removes "other", which was set before the action ran. This is the one row where
         // otherKept is false.
         s.DeleteAll();
       },
       -1, -1.5f, "dflt", false, false, 0, 0},
      {"key shaped like SQL is just a key",
       [](PreferenceStore& s) {
         // If the key were pasted into a statement as text, it could empty the table. The value 9
         // read back under the same key and the surviving "other" show that it is treated as data.
         s.SetInt("k'); DELETE FROM prefs; --", 9);
         s.SetInt("k", s.GetInt("k'); DELETE FROM prefs; --"));
       },
       9, -1.5f, "dflt", true, true, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new harness and a new in-memory store for each row let the log counts start at zero and
    // keep values from leaking between rows.
    engine::testing::Harness h;
    h.ExpectLog(engine::LogLevel::Warning, "PreferenceStore.Get");
    h.ExpectLog(engine::LogLevel::Error, "PreferenceStore.SetFloat('k'): NaN cannot be stored");
    auto store = PreferenceStore::OpenInMemory();
    store->SetString("other", "kept");
    c.act(*store);
    EXPECT_EQ(store->GetInt("k", -1), c.asInt);
    EXPECT_EQ(store->GetFloat("k", -1.5f), c.asFloat);
    EXPECT_EQ(store->GetString("k", "dflt"), c.asString);
    EXPECT_EQ(store->HasKey("k"), c.has);
    EXPECT_EQ(store->HasKey("other"), c.otherKept);
    // Has to come after the three getters, since the expected warnings are the ones those calls
    // log.
    EXPECT_EQ(h.CountLog(engine::LogLevel::Warning), c.warnings) << h.LogText();
    EXPECT_EQ(h.errors(), c.errors) << h.LogText();
  }
}

// Sets or unsets an environment variable for the scope and restores it afterwards.
class EnvOverride {
 public:
  EnvOverride(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied into a string before the variable changes, because the pointer from getenv may not
    // stay valid after setenv or unsetenv.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  // An empty old_ means the variable was not set before, so it is unset again and not set to an
  // empty text.
  ~EnvOverride() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Holds the pointer and not a copy, so the name must outlive the object. String literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(PreferenceStoreFileTest, DefaultDataDirFollowsXdgThenHomeAndIsCreated) {
  struct Case {
    // No value means the variable is unset. A relative path is a set value that must be ignored in
    // favour of HOME.
    std::optional<std::string> xdg;
    fs::path expected;
  };
  const Case cases[] = {
      {(dir_ / "xdg").string(), dir_ / "xdg" / "gemroad"},
      {std::nullopt, dir_ / "home" / ".local" / "share" / "gemroad"},
      {"relative/ignored", dir_ / "home" / ".local" / "share" / "gemroad"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xdg.value_or("(unset)"));
    // Both overrides end with each round of the loop, so the next case starts from the real
    // environment.
    EnvOverride home("HOME", (dir_ / "home").string());
    EnvOverride xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(PreferenceStore::DefaultDataDir(), c.expected);
    // Nothing in the test creates these folders, so DefaultDataDir must have made them, missing
    // parents included.
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
}

TEST(PreferenceStoreTest, CurrentFallsBackToMemoryOnceAndReturnsTheInstalledStore) {
  engine::testing::Harness h;
  h.ExpectLog(engine::LogLevel::Warning, "no store installed; using an in-memory store");
  // The current store is shared by the whole process, so one installed earlier has to be dropped
  // before the fallback can appear.
  PreferenceStore::SetCurrent(nullptr);
  PreferenceStore& fallback = PreferenceStore::Current();
  fallback.SetInt("k", 1);
  EXPECT_EQ(&PreferenceStore::Current(), &fallback);
  EXPECT_EQ(PreferenceStore::Current().GetInt("k"), 1);
  // Current has been called three times by now, but the warning belongs to creating the fallback
  // and appears once.
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "no store installed"), 1);

  auto installed = PreferenceStore::OpenInMemory();
  // Taken before the move, which leaves installed empty.
  PreferenceStore* raw = installed.get();
  PreferenceStore::SetCurrent(std::move(installed));
  EXPECT_EQ(&PreferenceStore::Current(), raw);
  // The key was written to the fallback, and installing another store does not carry its values
  // over.
  EXPECT_FALSE(PreferenceStore::Current().HasKey("k"));
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "no store installed"), 1);
}

}  // namespace
