#pragma once
// engine::testing::Harness — the runtime, headless, under a test's control.
//
// A harness makes a fresh Runtime with a manual clock (frames are stepped by the test with a
// fixed delta), an in-memory preference store, a seeded random generator, a counting seed source
// for shuffle generators, and a captured log
// (lines are kept, not echoed). Build objects in code in its scene, or point it at a content root
// and load scenes by name; step frames or seconds, or run until a condition holds, then read back
// the log.
//
// Frames step by the harness's frame time: kFrame (60 Hz) unless SetFrameTime changes it. The
// fast mode, SetFrameTime(kFastFrame), plays a fight's animations and waits in a few frames each,
// so tools and benchmarks play whole fights as fast as the CPU allows; the game's outcomes (who
// wins, what each turn does) stay those of 60 Hz frames.
//
// The log rule, for the whole suite: a test fails when its harness logged a warning or an error
// that the test did not declare it expects. Declare each line a test provokes on purpose, before
// or after it comes:
//   h.ExpectLog(engine::LogLevel::Warning, "has no hit particle");
// Lines of that level that contain the text are then expected, any number of them (ClearLog does
// not hide a line from the rule). The rule is checked when the harness goes; every test
// executable's main (engine/testing/gtest/Main.cpp) fails the running test on a breach, listing
// the lines and saying how to declare them.
//
// Failed engine checks (engine/core/Check.h) log and carry on under a harness: they never trap.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine::testing {

struct LogLine {
  LogLevel level;
  std::string text;
};

class Harness {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr float kFastFrame = 0.25f;

  explicit Harness(unsigned long long seed = 12345);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  Runtime& runtime() { return *runtime_; }
  // The scene objects made with Create go to (the active scene).
  Scene* scene() { return runtime_->activeScene(); }
  GameObject* Create(std::string name, Transform* parent = nullptr) {
    return GameObject::Create(std::move(name), parent);
  }

  // Content: sets the root that assets, templates and scenes are read from.
  void UseContent(const std::filesystem::path& root);
  // Starts loading a scene (additively unless `single`) and steps frames until it is done;
  // the scene, or null when it could not be loaded.
  Scene* LoadScene(const std::string& name, bool single = false, int maxFrames = 60);

  // The seconds a frame steps when a call below is given no delta (0).
  float frameTime() const { return frameTime_; }
  void SetFrameTime(float seconds) { frameTime_ = seconds > 0 ? seconds : kFrame; }

  void Step(int frames = 1, float delta = 0);
  // Steps whole frames of `delta` until at least `seconds` of unscaled time have passed.
  void StepSeconds(float seconds, float delta = 0);
  // Steps until `done` is true (checked before each frame); false when `maxFrames` ran out.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600, float delta = 0);

  const std::vector<LogLine>& log() const { return lines_; }
  // Lines of at least warning level containing `text` (all such lines when empty).
  int CountLog(LogLevel level, std::string_view text = {}) const;
  int errors(std::string_view text = {}) const { return CountLog(LogLevel::Error, text); }
  std::string LogText() const;
  void ClearLog() { lines_.clear(); }

  // Declares warnings or errors (of `level`, containing `text`) that this test provokes.
  void ExpectLog(LogLevel level, std::string text);
  // The warning and error lines logged so far that no declaration covers.
  std::vector<LogLine> UnexpectedLog() const;
  // Where a breach of the log rule goes when a harness ends (the test main sets it; by default
  // stderr). Returns the reporter it replaces.
  static std::function<void(const std::string& message)> SetLogRuleReporter(
      std::function<void(const std::string& message)> report);

 private:
  std::unique_ptr<Runtime> runtime_;
  std::vector<LogLine> lines_;
  std::vector<LogLine> warnings_;  // every warning and error, for the log rule
  std::vector<LogLine> expected_;
  int sink_ = 0;
  float frameTime_ = kFrame;
  bool trapWas_ = false;
};

}  // namespace engine::testing
