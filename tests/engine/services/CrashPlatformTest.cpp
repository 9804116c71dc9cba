// Crash platform stand-in: the dependency check continues on the main thread in a later frame.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "engine/services/CrashPlatform.h"
#include "engine/testing/Harness.h"

namespace {

using engine::CrashPlatform;
using engine::DependencyStatus;
using engine::LogLevel;
using engine::testing::Harness;

// The status stays empty until the callback runs, so a test can tell an answer still to come from
// each real DependencyStatus.
struct Answer {
  std::optional<DependencyStatus> status;
  std::thread::id thread;
  long long frame = -1;
};

// The returned callback holds a reference, so the Answer has to outlive every frame that may still
// run it.
CrashPlatform::CheckCallback Record(Answer& answer) {
  return [&answer](DependencyStatus status) {
    answer = {status, std::this_thread::get_id(), engine::Time::frameCount()};
  };
}

TEST(CrashPlatform, CheckContinuesOnTheMainThreadDuringALaterFrame) {
  TempDir dir;
  Harness h;
  CrashPlatform& platform = CrashPlatform::Get();
  platform.SetDataDirectory(dir.path);
  // One frame passes before the request, so the answer's frame number can be told from the frame
  // the request was made in.
  h.Step();

  Answer answer;
  platform.CheckAndFixDependenciesAsync(Record(answer));
  EXPECT_FALSE(answer.status) << "answered inside the call";
  platform.WaitForChecks();  // the worker is done; the answer still waits for a frame
  EXPECT_FALSE(answer.status) << "answered on the worker";
  EXPECT_FALSE(platform.isReady());

  h.Step();
  ASSERT_EQ(answer.status, DependencyStatus::Available);
  EXPECT_EQ(answer.thread, std::this_thread::get_id());
  // The first Step was frame 1 and the request came after it, so the next Step, frame 2, is the
  // first that can deliver the answer.
  EXPECT_EQ(answer.frame, 2);

  ASSERT_NE(platform.DefaultApp(), nullptr);
  platform.LogEvent(CrashPlatform::kAppOpenEvent);
  platform.LogEvent("level_start", {{"level", 3.0}, {"mode", "arena"}});
  const std::vector<std::string> expected = {
      R"({"type":"event","name":"app_open"})",
      R"({"type":"event","name":"level_start","parameters":{"level":3.0,"mode":"arena"}})"};
  EXPECT_EQ(platform.events(), expected);
  // The file is read while the platform is still running and without a flush, so each event must
  // be on disk by the time LogEvent returns.
  EXPECT_EQ(TempDir::ReadLines(dir.path / CrashPlatform::kFileName), expected);
  EXPECT_EQ(h.errors() + h.CountLog(LogLevel::Warning), 0) << h.LogText();
}

TEST(CrashPlatform, FailedCheckLeavesNoAppAndDropsEvents) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Error, "CrashPlatform::DefaultApp: no successful dependency check yet");
  h.ExpectLog(engine::LogLevel::Warning, "logged before a successful dependency check; dropped");
  CrashPlatform& platform = CrashPlatform::Get();
  platform.SetDependencyStatus(DependencyStatus::UpdateRequired);
  Answer answer;
  platform.CheckAndFixDependenciesAsync(Record(answer));
  platform.WaitForChecks();
  h.Step();
  EXPECT_EQ(answer.status, DependencyStatus::UpdateRequired);
  // Counted before DefaultApp and LogEvent are called, because those two are expected to log and
  // would hide a line written by the check itself.
  EXPECT_EQ(h.errors() + h.CountLog(LogLevel::Warning), 0) << "the status is the caller's to report";

  EXPECT_EQ(platform.DefaultApp(), nullptr);
  EXPECT_EQ(h.errors("no successful dependency check"), 1);
  platform.LogEvent(CrashPlatform::kAppOpenEvent);
  EXPECT_EQ(h.CountLog(LogLevel::Warning, "before a successful dependency check"), 1);
  EXPECT_TRUE(platform.events().empty());
}

TEST(CrashPlatform, CallbackOfADestroyedOwnerIsSkipped) {
  Harness h;
  auto* owner = h.Create("start-up");
  Answer answer;
  CrashPlatform::Get().CheckAndFixDependenciesAsync(Record(answer), owner);
  // The owner goes after the request but before the frame that would deliver the answer; the
  // delivery has to look at the owner again at that point.
  engine::Object::Destroy(owner);
  CrashPlatform::Get().WaitForChecks();
  h.Step();
  EXPECT_FALSE(answer.status);
  EXPECT_TRUE(CrashPlatform::Get().isReady()) << "the check itself still succeeded";
}

TEST(CrashPlatform, ThrowingCallbackIsLogged) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Error, "dependency check callback of engine: std::runtime_error: no app id");
  CrashPlatform::Get().CheckAndFixDependenciesAsync([](DependencyStatus) { throw std::runtime_error("no app id"); });
  CrashPlatform::Get().WaitForChecks();
  // The exception must end inside the frame: if it left Step, the test would fail here instead of
  // reaching the log check.
  h.Step();
  EXPECT_EQ(h.errors("no app id"), 1) << h.LogText();
}

TEST(CrashPlatform, RuntimeEndingWithAPendingCheckJoinsItsWorker) {
  // Declared outside the inner scope so that it outlives the harness and the pending callbacks
  // that refer to it.
  Answer answer;
  {
    Harness h;
    // Four requests with no wait or frame between them, so several checks may be pending when the
    // harness ends.
    for (int i = 0; i < 4; ++i) CrashPlatform::Get().CheckAndFixDependenciesAsync(Record(answer));
  }  // no frame ran: the answers are dropped with the runtime, the workers were joined
  EXPECT_FALSE(answer.status);
}

}  // namespace
