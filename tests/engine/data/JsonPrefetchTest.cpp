// Content JSON parsed ahead on another thread: taken once, and every file with something to say
// left to the reader, which says it on the main thread as without the prefetch.
#include "engine/data/JsonPrefetch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include <unistd.h>

#include "engine/data/JsonFile.h"
#include "engine/testing/Harness.h"

namespace {

namespace fs = std::filesystem;

class JsonPrefetchTest : public ::testing::Test {
 protected:
  // The files have to be on disk before Start. The scenes folder is written too but not passed to
  // Start, which gives the tests a file outside the prefetch.
  JsonPrefetchTest() {
    Write("assets/a.json", R"({"n": 1})");
    Write("assets/deep/b.json", R"([1, 2])");
    Write("templates/dup.json", R"({"k": 1, "k": 2})");
    Write("templates/bad.json", R"({"k": })");
    Write("scenes/s.json", R"({"objects": []})");
    engine::JsonPrefetch::Start(root_, {"assets", "templates"});
  }
  ~JsonPrefetchTest() override {
    // Stopped before the folder is deleted, so the files do not vanish under a prefetch still at
    // work.
    engine::JsonPrefetch::Stop();
    fs::remove_all(root_);
  }
  void Write(const std::string& file, const std::string& text) {
    fs::create_directories((root_ / file).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // when Write returns.
    std::ofstream(root_ / file) << text;
  }
  // Reads the way the engine does, using the relative path as the label that appears in log lines.
  engine::Json Read(const std::string& file) {
    engine::Json out;
    EXPECT_TRUE(engine::ReadJsonFile(root_ / file, file, out)) << file;
    return out;
  }

  engine::testing::Harness h;
  // The process id keeps test processes running at the same time out of each other's folders.
  // Within one process the path repeats, and the destructor clears it between tests.
  fs::path root_ = fs::temp_directory_path() / ("gq-prefetch-" + std::to_string(::getpid()));
};

// Take hands a parsed file over once and then returns false for it. Rewriting the file with n = 2
// after that shows that the next read comes from the disk and not from a kept result.
TEST_F(JsonPrefetchTest, AFileIsTakenOnceThenReadFromTheDisk) {
  engine::Json out;
  ASSERT_TRUE(engine::JsonPrefetch::Take(root_ / "assets/a.json", out));
  EXPECT_EQ(out["n"], 1);
  EXPECT_FALSE(engine::JsonPrefetch::Take(root_ / "assets/a.json", out));
  Write("assets/a.json", R"({"n": 2})");
  EXPECT_EQ(Read("assets/a.json")["n"], 2);
  EXPECT_EQ(Read("assets/deep/b.json"), engine::Json::parse("[1, 2]"));
}

TEST_F(JsonPrefetchTest, FilesOutsideItsFoldersAreNotItsOwn) {
  engine::Json out;
  // The file exists, but its folder was not given to Start, so Take refuses it while the normal
  // read still works.
  EXPECT_FALSE(engine::JsonPrefetch::Take(root_ / "scenes/s.json", out));
  EXPECT_TRUE(Read("scenes/s.json").is_object());
}

// The texts of dup.json and bad.json both lie in a prefetched folder, yet reading them must give
// the same result and the same messages as a plain read.
TEST_F(JsonPrefetchTest, FilesWithAWarningOrAnErrorAreLeftToTheReaderWhichLogsThem) {
  h.ExpectLog(engine::LogLevel::Warning, "templates/dup.json: /k: duplicate key 'k' (the last one wins)");
  h.ExpectLog(engine::LogLevel::Error, "templates/bad.json: /: invalid JSON at line 1, column 7");
  engine::Json out;
  EXPECT_TRUE(engine::ReadJsonFile(root_ / "templates/dup.json", "templates/dup.json", out));
  EXPECT_EQ(out["k"], 2);
  EXPECT_FALSE(engine::ReadJsonFile(root_ / "templates/bad.json", "templates/bad.json", out));
  // Exactly one of each, so the prefetch has not logged the same fault a second time.
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning), 1) << h.LogText();
  EXPECT_EQ(h.errors(), 1) << h.LogText();
}

TEST_F(JsonPrefetchTest, StopDropsWhatWasNotTaken) {
  // The destructor calls Stop again after this, so Stop has to accept being called when already
  // stopped.
  engine::JsonPrefetch::Stop();
  engine::Json out;
  EXPECT_FALSE(engine::JsonPrefetch::Take(root_ / "assets/a.json", out));
}

}  // namespace
