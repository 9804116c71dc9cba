// The process's exit code: 0 only when the game ran; a start scene that is not there ends the
// process with 1 at once instead of idling on an empty screen. The loop's phases: what start-up
// readies before the first frame, and the shutdown that also runs when start-up fails half-way.
#include "engine/backend/loop/MainLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/Content.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"

namespace {

struct StartCase {
  const char* scene;  // "" starts the project's first scene
  int exitCode;
};

class MainLoopExit : public ::testing::TestWithParam<StartCase> {};

TEST_P(MainLoopExit, ZeroOnlyWhenTheStartSceneRan) {
  engine::MainLoopOptions options;
  options.headless = true;
  options.frames = 600;  // a failing start must not wait for these
  options.contentDir = GQ_TEST_DATA_DIR "/boot_content";
  options.dataDir = std::filesystem::path(GQ_BUILD_DIR) / "test-output" / "main-loop-data";
  options.scene = GetParam().scene;
  if (GetParam().exitCode == 0) options.frames = 3;
  EXPECT_EQ(engine::RunMainLoop(options), GetParam().exitCode);
}

INSTANTIATE_TEST_SUITE_P(Scenes, MainLoopExit,
                         ::testing::Values(StartCase{"", 0}, StartCase{"Start", 0}, StartCase{"NotInTheBuild", 1},
                                           StartCase{"Gone", 1}, StartCase{"Broken", 1}),
                         [](const auto& test) { return *test.param.scene ? std::string(test.param.scene) : "First"; });

}  // namespace

namespace {

std::filesystem::path DataDir(const char* name) {
  auto dir = std::filesystem::path(GQ_BUILD_DIR) / "test-output" / name;
  std::filesystem::remove_all(dir);
  return dir;
}

engine::MainLoopOptions Headless(const char* dataDir) {
  engine::MainLoopOptions options;
  options.headless = true;
  options.contentDir = GQ_TEST_DATA_DIR "/boot_content";
  options.dataDir = DataDir(dataDir);
  return options;
}

TEST(MainLoopPhases, StartUpReadiesEverythingBeforeTheFirstFrameAndShutDownUndoesIt) {
  engine::MainLoopOptions options = Headless("main-loop-phases");
  options.frames = 2;
  {
    engine::MainLoop loop(options);
    ASSERT_TRUE(loop.StartUp());
    EXPECT_EQ(engine::Content::root(), options.contentDir);
    EXPECT_TRUE(std::filesystem::exists(options.dataDir / "prefs.db")) << "the store is open before any scene";
    ASSERT_TRUE(engine::Runtime::Exists());
    EXPECT_EQ(engine::RenderSystem::Get().backend(), loop.backend());
    EXPECT_EQ(engine::Screen::width(), options.width);
    EXPECT_EQ(engine::Time::frameCount(), 0) << "no frame runs during start-up";
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Start"), nullptr) << "the start scene loads in the first frame";
    EXPECT_EQ(loop.RunFrames(), 0);
    EXPECT_NE(engine::SceneManager::GetSceneByName("Start"), nullptr);
    EXPECT_EQ(engine::Time::frameCount(), 2) << "headless runs keep their counted fixed steps";
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 2.0f / 60);
    engine::PreferenceStore::Current().SetInt("probe", 7);
    loop.ShutDown();
    EXPECT_FALSE(engine::Runtime::Exists());
  }
  EXPECT_EQ(engine::PreferenceStore::OpenFile(options.dataDir / "prefs.db")->GetInt("probe"), 7)
      << "the store was written and closed";
}

TEST(MainLoopPhases, AStartUpThatFailsHalfWayStillCleansUp) {
  engine::MainLoopOptions options = Headless("main-loop-early-return");
  options.platform = "toaster";  // fails after the store, the runtime and the services were made
  {
    engine::MainLoop loop(options);
    EXPECT_FALSE(loop.StartUp());
  }
  EXPECT_FALSE(engine::Runtime::Exists()) << "the runtime went with the loop";
  // The file store was let go: a store installed now is a new one, and what it takes stays out of the file.
  engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
  engine::PreferenceStore::Current().SetInt("probe", 1);
  EXPECT_FALSE(engine::PreferenceStore::OpenFile(options.dataDir / "prefs.db")->HasKey("probe"));
  engine::PreferenceStore::SetCurrent(nullptr);
}

}  // namespace
