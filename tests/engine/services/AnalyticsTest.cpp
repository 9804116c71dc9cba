// Analytics stand-in: one JSON line per event, in the file and in memory; the tracking prompt.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/core/GameObject.h"
#include "engine/services/Analytics.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Analytics;
using engine::LogLevel;
using engine::ProgressionStatus;
using engine::ResourceFlow;
using engine::TrackingAuthorizationStatus;
using engine::testing::Harness;

// Members are destroyed in reverse order, so the harness goes before the temporary folder does.
struct AnalyticsTest : ::testing::Test {
  TempDir dir;
  Harness h;
  Analytics& analytics = Analytics::Get();
  // SetUp does not create the "data" folder, so tests that write without making it first also
  // check that it gets created.
  std::filesystem::path file() const { return dir.path / "data" / Analytics::kFileName; }
  void SetUp() override { analytics.SetDataDirectory(dir.path / "data"); }
};

TEST_F(AnalyticsTest, WritesOneJsonLinePerEvent) {
  // A line from an earlier session stays: the file is appended to.
  std::filesystem::create_directories(file().parent_path());
  // The unnamed stream is closed at the end of this statement, so the line is in the file before
  // Initialize runs.
  std::ofstream(file()) << R"({"type":"design","name":"earlier"})" << '\n';

  analytics.Initialize();
  struct Sent {
    std::function<void()> send;
    const char* line;
  };
  // Each call stands next to the exact line it must give, so key order and number format count as
  // well: 0.1f must appear as 0.1 and not as the longer double nearest to it, 150 as 150.0, and
  // the fields come out sorted, "count" before "zone", although they are passed the other way
  // round.
  const std::vector<Sent> events = {
      {[&] { analytics.AddProgressionEvent(ProgressionStatus::Start, "Chapter_0"); },
       R"({"type":"progression","status":"Start","progression":["Chapter_0"]})"},
      {[&] { analytics.AddProgressionEvent(ProgressionStatus::Fail, "Chapter_4", "0"); },
       R"({"type":"progression","status":"Fail","progression":["Chapter_4","0"]})"},
      {[&] { analytics.AddProgressionEvent(ProgressionStatus::Complete, "Arena_3", "Arena_3"); },
       R"({"type":"progression","status":"Complete","progression":["Arena_3","Arena_3"]})"},
      {[&] { analytics.AddDesignEvent("unlocked:arena"); }, R"({"type":"design","name":"unlocked:arena"})"},
      {[&] { analytics.AddDesignEvent("heroUpgrade:HP", 150.0f); },
       R"({"type":"design","name":"heroUpgrade:HP","value":150.0})"},
      {[&] { analytics.AddDesignEvent("ratio", 0.1f); }, R"({"type":"design","name":"ratio","value":0.1})"},
      {[&] {
         analytics.AddDesignEvent("shop", {{"zone", "Đảo"}, {"count", 2.0}}, false);
       },
       R"({"type":"design","name":"shop","fields":{"count":2.0,"zone":"Đảo"},"merge":false})"},
      {[&] { analytics.AddResourceEvent(ResourceFlow::Sink, "Coins", 25.5f, "hero", "Mira"); },
       R"({"type":"resource","flow":"Sink","currency":"Coins","amount":25.5,"itemType":"hero","itemId":"Mira"})"},
      {[&] { analytics.AddResourceEvent(ResourceFlow::Source, "Gems", 3.0f, "chest", "chapter_2"); },
       R"({"type":"resource","flow":"Source","currency":"Gems","amount":3.0,"itemType":"chest","itemId":"chapter_2"})"},
  };
  std::vector<std::string> expected;
  for (auto& e : events) {
    e.send();
    expected.push_back(e.line);
  }
  // The list in memory starts with this session; the earlier line exists in the file alone.
  EXPECT_EQ(analytics.events(), expected);

  std::vector<std::string> lines = TempDir::ReadLines(file());
  // Has to stop the test on failure, because the loop below indexes lines by i + 1, one past the
  // earlier session's line.
  ASSERT_EQ(lines.size(), events.size() + 1);
  EXPECT_EQ(lines[0], R"({"type":"design","name":"earlier"})");
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(lines[i + 1], events[i].line);
    // The false turns exceptions off: a malformed line gives a discarded value, which is not an
    // object, and so fails the check without ending the test.
    EXPECT_TRUE(nlohmann::json::parse(lines[i + 1], nullptr, false).is_object()) << lines[i + 1];
  }
  EXPECT_EQ(h.errors() + h.CountLog(LogLevel::Warning), 0) << h.LogText();
}

TEST_F(AnalyticsTest, EventsBeforeInitializeAreDropped) {
  h.ExpectLog(engine::LogLevel::Warning, "before Initialize; dropped");
  h.ExpectLog(engine::LogLevel::Warning, "Analytics::Initialize: already initialised");
  analytics.AddDesignEvent("too_early");
  analytics.AddProgressionEvent(ProgressionStatus::Start, "Chapter_0");
  // One warning for each dropped event, so two here, and no file is made for them.
  EXPECT_EQ(h.CountLog(LogLevel::Warning, "before Initialize; dropped"), 2);
  EXPECT_TRUE(analytics.events().empty());
  EXPECT_FALSE(std::filesystem::exists(file()));

  analytics.Initialize();
  // The second call just warns. The event sent afterwards appears once in the file, so repeating
  // the call neither breaks nor doubles the output.
  analytics.Initialize();
  EXPECT_EQ(h.CountLog(LogLevel::Warning, "already initialised"), 1);
  analytics.AddDesignEvent("on_time");
  EXPECT_EQ(TempDir::ReadLines(file()), std::vector<std::string>{R"({"type":"design","name":"on_time"})"});
}

TEST_F(AnalyticsTest, MalformedEventsAreDroppedWithAnError) {
  h.ExpectLog(engine::LogLevel::Error, "; dropped");
  analytics.Initialize();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Empty names and numbers that JSON cannot express, NaN and infinity. The optional second
  // progression part may be left out, as other tests do, but passing it as an empty string is an
  // error.
  const std::vector<std::function<void()>> bad = {
      [&] { analytics.AddDesignEvent(""); },
      [&] { analytics.AddDesignEvent("value", nan); },
      [&] {
        analytics.AddDesignEvent("fields", {{"x", std::numeric_limits<double>::infinity()}}, true);
      },
      [&] { analytics.AddProgressionEvent(ProgressionStatus::Start, ""); },
      [&] { analytics.AddProgressionEvent(ProgressionStatus::Fail, "Chapter_1", ""); },
      [&] { analytics.AddResourceEvent(ResourceFlow::Sink, "", 1.0f, "hero", "Mira"); },
      [&] { analytics.AddResourceEvent(ResourceFlow::Sink, "Coins", nan, "hero", "Mira"); },
  };
  for (size_t i = 0; i < bad.size(); ++i) {
    // Cleared for each case, so that the count of 1 below belongs to this case and does not add up
    // over the loop.
    h.ClearLog();
    bad[i]();
    EXPECT_EQ(h.errors("dropped"), 1) << "case " << i << "\n" << h.LogText();
  }
  EXPECT_TRUE(analytics.events().empty());
}

TEST_F(AnalyticsTest, UnwritableFileKeepsEventsInMemoryAndReportsOnce) {
  h.ExpectLog(engine::LogLevel::Error, "cannot append event");
  std::ofstream(dir.path / "plain_file") << "x";
  // Replaces the folder chosen in SetUp and has to come before Initialize. A plain file in the
  // folder's place makes writing fail whatever rights the tests run with.
  analytics.SetDataDirectory(dir.path / "plain_file");  // a file where a folder should be
  analytics.Initialize();
  analytics.AddDesignEvent("first");
  analytics.AddDesignEvent("second");
  EXPECT_EQ(analytics.events().size(), 2u);
  // Two appends fail but one error is logged, so a lasting fault does not flood the log.
  EXPECT_EQ(h.errors("cannot append event"), 1) << h.LogText();
}

// A listener component that records which answer it got.
class TrackingListener : public engine::Behaviour, public engine::TrackingAuthorizationListener {
 public:
  // The texts match what engine::ToString gives for the status, which the test below uses as its
  // expected value.
  std::vector<std::string> answers;
  void OnTrackingNotDetermined() override { answers.push_back("NotDetermined"); }
  void OnTrackingRestricted() override { answers.push_back("Restricted"); }
  void OnTrackingDenied() override { answers.push_back("Denied"); }
  void OnTrackingAuthorized() override { answers.push_back("Authorized"); }
};

TEST(AnalyticsTracking, ListenerGetsTheConfiguredAnswerNextFrame) {
  for (auto answer : {TrackingAuthorizationStatus::NotDetermined, TrackingAuthorizationStatus::Restricted,
                      TrackingAuthorizationStatus::Denied, TrackingAuthorizationStatus::Authorized}) {
    // A new harness per answer, so neither the listener nor a pending request carries over to the
    // next round.
    Harness h;
    auto* listener = h.Create("start-up")->AddComponent<TrackingListener>();
    Analytics::Get().SetTrackingAnswer(answer);
    Analytics::Get().RequestTrackingAuthorization(listener);
    EXPECT_TRUE(listener->answers.empty()) << "answered inside the request";
    h.Step();
    EXPECT_EQ(listener->answers, std::vector<std::string>{engine::ToString(answer)});
    // Three more frames with no further call: one request is answered once.
    h.Step(3);
    EXPECT_EQ(listener->answers.size(), 1u);
  }
}

TEST(AnalyticsTracking, DefaultAnswerIsAuthorizedAndDestroyedListenersAreSkipped) {
  Harness h;
  auto* kept = h.Create("kept")->AddComponent<TrackingListener>();
  auto* gone = h.Create("gone")->AddComponent<TrackingListener>();
  Analytics::Get().RequestTrackingAuthorization(kept);
  Analytics::Get().RequestTrackingAuthorization(gone);
  // Taken while the object is still alive; after the Step the plain pointer must not be used, but
  // the Ref can be asked.
  engine::Ref<TrackingListener> goneRef = gone;
  // Destroyed between the request and its answer, so the pending request outlives its listener. It
  // has to be passed over without an error and without holding up the answer for the other one.
  engine::Object::Destroy(gone->gameObject());
  h.Step();
  EXPECT_FALSE(goneRef);
  EXPECT_EQ(kept->answers, std::vector<std::string>{"Authorized"});
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
