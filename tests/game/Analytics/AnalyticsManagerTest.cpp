// The analytics listener: each game event becomes the right call on both back ends (the debug log
// line and the analytics service's event), campaign and arena alike, and a failing back end does
// not keep the call from the other.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "game/Analytics/Managers/AnalyticsManager.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/UnlockableFeatures/Views/FeatureUnlockedView.h"
#include "game/Utils/DataManager.h"
#include "tests/game/GameTest.h"

namespace {

using namespace Game;

// Raises game events and compares what the analytics listener sends to the debug log and to the
// analytics service. The fixture sets up the saved level and wave, the managers that hold the game
// state, and then the listener itself. Calls runs an action and returns only the output it added
// to each side. No frame is stepped in between, so the listener has to react while the event is
// being raised.
class AnalyticsListener : public GameTest::Fixture {
 protected:
  // Level 4 of the test levels (nothing is loaded: no frame runs), the arena off at wave 3.
  AnalyticsListener() {
    h.UseContent(GameTest::ContentRoot() + "/levels");
    engine::Analytics::Get().Initialize();
    // Saved before the managers are built, so the values are there whenever a manager reads them.
    // They give the "Chapter_4" and "Arena_3" names expected below.
    DataManager::SetInt(SaveKeys::currentLevel, 4);
    DataManager::SetInt(SaveKeys::arenaWaveID, 3);
    Build(R"({"name": "Managers", "components": [{"type": "GameStateManager"}, {"type": "ArenaModeManager"},
      {"type": "LevelManager", "fields": {"_levelsListConfig": "TestLevelsChapter"}}]})");
    Build(R"({"name": "Analytics", "components": [{"type": "AnalyticsManager"}]})");
  }

  // The debug lines and the service's events that `act` produced.
  std::pair<std::vector<std::string>, std::vector<std::string>> Calls(const std::function<void()>& act) {
    // Both lists may already hold entries from the setup or an earlier case. Their sizes are noted
    // here so that only what act adds is returned.
    const size_t lines = h.log().size(), events = engine::Analytics::Get().events().size();
    act();
    std::vector<std::string> debug, sdk;
    for (size_t i = lines; i < h.log().size(); ++i) {
      // rfind with position 0 matches only at the start of the text, so this keeps lines with that
      // prefix and drops other log output.
      if (h.log()[i].text.rfind("Analytics Debug ", 0) == 0) debug.push_back(h.log()[i].text);
    }
    // Fetched again after act, since the list may have grown. The new tail is copied, so the
    // result does not change with later events.
    const auto& all = engine::Analytics::Get().events();
    sdk.assign(all.begin() + static_cast<long>(events), all.end());
    return {debug, sdk};
  }

  // Static, so the table's lambdas can call these helpers without capturing the test. They go
  // through the instances of the managers built in the constructor.
  static void State(GameState s) { GameStateManager::instance->ChangeState(s); }
  static void Result(GameResult r) { GameStateManager::instance->ChangeGameResult(r); }
  static void Arena(bool on) { ArenaModeManager::instance->SetIsArenaMode(on); }
};

TEST_F(AnalyticsListener, EachEventReachesBothBackEndsWithItsArguments) {
  struct Case {
    const char* name;
    std::function<void()> act;
    // Expected output in order; an empty list means that back end must get nothing.
    std::vector<std::string> debug, sdk;
  };
  // The order of the rows matters: they share one fixture, and each starts from the game state,
  // result and arena mode the previous one left behind.
  const Case cases[] = {
      {"campaign start",
       [] { State(GameState::Gameplay); },
       {"Analytics Debug Level Started: 4"},
       {R"({"type":"progression","status":"Start","progression":["Chapter_4"]})"}},
      {"campaign lost",
       [] {
         // Gameplay was entered by the row above, so only the finish is new here. The finish is
         // reported when the result arrives after GameOver.
         State(GameState::GameOver);
         Result(GameResult::Failure);
       },
       {"Analytics Debug Level Finished: False;4;0"},
       {R"({"type":"progression","status":"Fail","progression":["Chapter_4","0"]})"}},
      {"a result that follows no gameplay",
       [] {
         // The result changes from Failure to Success here, so the silence comes from the missing
         // gameplay and not from an unchanged value.
         State(GameState::MainMenu);
         Result(GameResult::Success);
       },
       {},
       {}},
      {"campaign won",
       [] {
         // The row above already set Success, yet a win after fresh gameplay must still be
         // reported.
         State(GameState::Gameplay);
         State(GameState::GameOver);
         Result(GameResult::Success);
       },
       {"Analytics Debug Level Started: 4", "Analytics Debug Level Finished: True;4;0"},
       {R"({"type":"progression","status":"Start","progression":["Chapter_4"]})",
        R"({"type":"progression","status":"Complete","progression":["Chapter_4"]})"}},
      {"a fresh run's day",
       [] { ChapterManager::DayChanged.Raise(-1); },
       {"Analytics Debug Custom Event: Chapter_4:-1"},
       {R"({"type":"design","name":"Chapter_4:-1"})"}},
      {"arena start",
       [] {
         // Arena mode is switched on before gameplay begins, so the start is reported as Arena_3
         // and not Chapter_4. It stays on for the rows that follow, which is why the next day
         // change sends nothing.
         Arena(true);
         State(GameState::Gameplay);
       },
       {"Analytics Debug Level Started: Arena_3"},
       {R"({"type":"progression","status":"Start","progression":["Arena_3"]})"}},
      {"a day in the arena", [] { ChapterManager::DayChanged.Raise(2); }, {}, {}},
      {"arena won",
       [] {
         // Finishes the run that "arena start" began, so no second start is expected.
         State(GameState::GameOver);
         Result(GameResult::Success);
       },
       {"Analytics Debug Level Finished: True;Arena_3;Arena_3"},
       {R"({"type":"progression","status":"Complete","progression":["Arena_3","Arena_3"]})"}},
      {"arena lost",
       [] {
         // The previous row ended in GameOver, so this one enters gameplay again and expects both
         // a start and a finish.
         State(GameState::Gameplay);
         State(GameState::GameOver);
         Result(GameResult::Failure);
       },
       {"Analytics Debug Level Started: Arena_3", "Analytics Debug Level Finished: False;Arena_3;Arena_3"},
       {R"({"type":"progression","status":"Start","progression":["Arena_3"]})",
        R"({"type":"progression","status":"Fail","progression":["Arena_3"]})"}},
      {"max health bought",
       [] { PlayerStatsManager::MaxHealthPermanentlyUpgraded.Raise(150); },
       {"Analytics Debug Custom Event: heroUpgrade:HP;150"},
       {R"({"type":"design","name":"heroUpgrade:HP","value":150.0})"}},
      {"damage bought",
       [] { PlayerStatsManager::DamagePermanentlyUpgraded.Raise(12); },
       {"Analytics Debug Custom Event: heroUpgrade:ATK;12"},
       {R"({"type":"design","name":"heroUpgrade:ATK","value":12.0})"}},
      {"defence bought",
       [] { PlayerStatsManager::DefencePermanentlyUpgraded.Raise(7); },
       {"Analytics Debug Custom Event: heroUpgrade:DEF;7"},
       {R"({"type":"design","name":"heroUpgrade:DEF","value":7.0})"}},
      {"a feature unlocked",
       [] { FeatureUnlockedView::FeatureUnlocked.Raise("arena"); },
       {"Analytics Debug Custom Event: unlocked:arena"},
       {R"({"type":"design","name":"unlocked:arena"})"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto [debug, sdk] = Calls(c.act);
    EXPECT_EQ(debug, c.debug);
    EXPECT_EQ(sdk, c.sdk);
  }
  // Checked once after the whole table: no row may have logged a warning.
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning), 0) << h.LogText();
}

TEST_F(AnalyticsListener, AFailingBackEndIsLoggedAndTheOtherStillGetsTheCall) {
  h.ExpectLog(engine::LogLevel::Error,
              "AnalyticsManager: a back end failed on a custom event (log full); the others still get it");
  // The debug back end fails: its log line throws on the way out.
  const int sink = engine::Log::AddSink([](engine::LogLevel, std::string_view line) {
    // Only lines with the debug prefix throw. The listener's own error report starts differently,
    // so it passes through this sink and can be counted below.
    if (line.rfind("Analytics Debug ", 0) == 0) throw std::runtime_error("log full");
  });
  auto [debug, sdk] = Calls([] { PlayerStatsManager::DefencePermanentlyUpgraded.Raise(7); });
  // Sinks are registered on the static Log, so this one would go on throwing for later debug lines
  // if it stayed.
  engine::Log::RemoveSink(sink);
  // The service gets the event exactly once, although the debug back end threw.
  EXPECT_EQ(sdk, (std::vector<std::string>{R"({"type":"design","name":"heroUpgrade:DEF","value":7.0})"}));
  EXPECT_EQ(h.errors("log full"), 1) << h.LogText();
}

TEST_F(AnalyticsListener, NothingIsHeardOnceTheListenerIsGone) {
  // Only the listener's object is destroyed; the managers stay, so the state change below still
  // happens. The step lets the destruction finish before the events are raised.
  engine::Object::Destroy(engine::FindFirstObjectByType<AnalyticsManager>()->gameObject());
  h.Step();
  auto [debug, sdk] = Calls([] {
    State(GameState::Gameplay);
    // This event is static and outlives the listener, so a subscription left behind would still be
    // called here.
    PlayerStatsManager::DamagePermanentlyUpgraded.Raise(12);
  });
  EXPECT_TRUE(debug.empty());
  EXPECT_TRUE(sdk.empty());
}

}  // namespace
