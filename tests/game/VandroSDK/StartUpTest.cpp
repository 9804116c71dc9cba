// The start-up of the analytics service and the crash platform: per platform and tracking answer,
// once only, and the crash platform's failure path.
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/services/Analytics.h"
#include "engine/services/CrashPlatform.h"
#include "engine/testing/Harness.h"
#include "game/VandroSDK/AnalyticsInitial.h"
#include "game/VandroSDK/CrashPlatformInitialise.h"

namespace {

using engine::Analytics;
using engine::CrashPlatform;
using engine::DependencyStatus;
using engine::Platform;
using engine::TrackingAuthorizationStatus;

// Each case runs in a harness of its own: the services belong to the runtime, so every case
// starts from services that were never started.
class StartUp : public ::testing::Test {
 protected:
  engine::testing::Harness h;
};

// On iOS the service waits for the player's answer (a frame later) and starts whatever it is;
// elsewhere it starts at the first frame.
TEST(StartUpTable, AnalyticsStartsAtTheFirstFrameOrOnIosAfterAnyTrackingAnswer) {
  struct Case {
    Platform platform;
    TrackingAuthorizationStatus answer;
    bool startedAtFirstFrame;
  };
  const Case cases[] = {
      {Platform::Android, TrackingAuthorizationStatus::Denied, true},
      {Platform::Desktop, TrackingAuthorizationStatus::Denied, true},
      {Platform::IOS, TrackingAuthorizationStatus::NotDetermined, false},
      {Platform::IOS, TrackingAuthorizationStatus::Restricted, false},
      {Platform::IOS, TrackingAuthorizationStatus::Denied, false},
      {Platform::IOS, TrackingAuthorizationStatus::Authorized, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::ToString(c.platform)) + " " + engine::ToString(c.answer));
    engine::testing::Harness run;
    engine::Device::Get().SetPlatform(c.platform);
    Analytics::Get().SetTrackingAnswer(c.answer);
    run.Create("StartUp")->AddComponent<AnalyticsInitial>();
    run.Step();  // the first frame: Start
    EXPECT_EQ(Analytics::Get().isInitialized(), c.startedAtFirstFrame);
    run.Step(2);  // the answer arrives
    EXPECT_TRUE(Analytics::Get().isInitialized());
    EXPECT_EQ(run.CountLog(engine::LogLevel::Warning), 0) << run.LogText();
  }
}

TEST_F(StartUp, ASecondStartUpChangesNothing) {
  auto place = [&] {
    engine::GameObject* o = h.Create("StartUp");
    o->AddComponent<AnalyticsInitial>();
    o->AddComponent<CrashPlatformInitialise>();
  };
  place();
  h.Step();
  CrashPlatform::Get().WaitForChecks();
  h.Step(2);
  place();
  h.Step(3);
  CrashPlatform::Get().WaitForChecks();
  h.Step(2);
  EXPECT_TRUE(Analytics::Get().isInitialized());
  ASSERT_EQ(CrashPlatform::Get().events().size(), 1u) << "one app-open event";
  EXPECT_NE(CrashPlatform::Get().events()[0].find(CrashPlatform::kAppOpenEvent), std::string::npos);
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning), 0) << h.LogText();
}

TEST(StartUpTable, TheCrashPlatformTakesItsAppOnlyWhenEveryDependencyIsThere) {
  for (DependencyStatus status :
       {DependencyStatus::Available, DependencyStatus::Missing, DependencyStatus::UpdateRequired}) {
    SCOPED_TRACE(engine::ToString(status));
    engine::testing::Harness run;
    run.ExpectLog(engine::LogLevel::Error,
                  "CrashPlatformInitialise: could not resolve all of the crash platform's dependencies: Missing");
    run.ExpectLog(
        engine::LogLevel::Error,
        "CrashPlatformInitialise: could not resolve all of the crash platform's dependencies: UpdateRequired");
    CrashPlatform::Get().SetDependencyStatus(status);
    auto* start = run.Create("StartUp")->AddComponent<CrashPlatformInitialise>();
    run.Step();
    CrashPlatform::Get().WaitForChecks();
    run.Step(2);
    const bool available = status == DependencyStatus::Available;
    EXPECT_EQ(start->app != nullptr, available);
    EXPECT_EQ(CrashPlatform::Get().events().size(), available ? 1u : 0u);
    EXPECT_EQ(run.errors(), available ? 0 : 1) << run.LogText();
    if (!available) {
      EXPECT_EQ(run.errors(engine::ToString(status)), 1) << "the error line names the status";
    }
  }
}

TEST_F(StartUp, AnAnswerThatArrivesAfterItsObjectIsGoneIsDropped) {
  auto* start = h.Create("StartUp")->AddComponent<CrashPlatformInitialise>();
  h.Step();
  engine::Object::Destroy(start->gameObject());
  CrashPlatform::Get().WaitForChecks();
  h.Step(2);
  EXPECT_TRUE(CrashPlatform::Get().events().empty());
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
