// The process's exit code: 0 only when the game ran; a start scene that is not there ends the
// process with 1 at once instead of idling on an empty screen.
#include "engine/backend/MainLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
                         [](const auto& info) { return *info.param.scene ? std::string(info.param.scene) : "First"; });

}  // namespace
