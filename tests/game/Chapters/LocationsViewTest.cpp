// Choice locations: spawned ahead, scrolled in, entered and left; the speed factors; the reset
// when a run ends; and the spawned locations of a long chapter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TemplateDatabase.h"
#include "game/Chapters/Config/DayEventConfig.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Chapters/Views/LocationsView.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "tests/game/GameTest.h"
#include "tests/game/WorldTest.h"

namespace {

using Game::GameMode;
using Game::GameState;
using Game::LocationsView;

// The tests raise day events straight on ChapterManager instead of playing a chapter, then step
// time and read the view's state. The three listeners record the view's events in order, so a test
// can check both which events came and which did not. Distances are measured from x = -2, where
// the hero stands.
class LocationsViewTest : public GameTest::Fixture {
 protected:
  LocationsViewTest()
      : moving(LocationsView::PlayerMovingToLocation, [this] { events.push_back("moving"); }),
        entered(LocationsView::PlayerLocationEntered, [this] { events.push_back("entered"); }),
        exited(LocationsView::PlayerLocationExited, [this] { events.push_back("exited"); }) {
    // The managers come first because the constructor body uses GameStateManager::instance, and
    // the hero is in place before the view that scrolls towards it.
    Build(WorldTest::kManagers);
    Build(WorldTest::kMenu);
    hero = Build(WorldTest::kHero);
    // At speed 2 the view scrolls 2 * 1.5 = 3 units a second towards a location and 2 * 3 = 6
    // towards a fight. The spawn point is the view's own child, so it counts in childCount().
    view = BuildComponent<LocationsView>(R"({"name": "Locations", "components": [{"type": "LocationsView", "fields": {
        "_speed": 2, "locationMoveSpeedMultiplier": 1.5, "combatMoveSpeedMultiplier": 3, "_removeDistance": 6,
        "_spawnPoint": {"object": "spawn", "type": "Transform"}, "_playerConfig": "TestWorldPlayer"}}],
      "children": [{"name": "Spawn", "id": "spawn", "position": [6, 0, 0]}]})");
    h.Step();
    Game::GameStateManager::instance->ChangeState(GameState::Gameplay);
    withLocation.locationPrefab = engine::Templates::Get("TestLocation");
    bareLocation.locationPrefab = engine::Templates::Get("TestBareLocation");
  }
  static void Day(Game::DayEventConfig& e) { Game::ChapterManager::DayEventChanged.Raise(&e); }
  // Needs a current location: it dereferences the pointer without a check.
  float LastX() const { return view->currentLocation()->position().x; }

  // Declared before the listeners, so it is built before them and destroyed after them; their
  // callbacks write into it.
  std::vector<std::string> events;
  GameTest::Listen<> moving, entered, exited;
  engine::GameObject* hero = nullptr;
  LocationsView* view = nullptr;
  // noLocation keeps its locationPrefab unset, which makes it the choice that spawns nothing.
  Game::ChoiceEvent withLocation, bareLocation, noLocation;
  Game::PassiveEvent passive;
};

TEST_F(LocationsViewTest, AChoiceLocationScrollsInIsEnteredAndIsLeftAtTheNextDay) {
  Day(withLocation);
  // No step lies between the day and this check: the location is spawned while the event is being
  // raised.
  ASSERT_NE(view->currentLocation(), nullptr);
  EXPECT_EQ(view->currentLocation()->parent(), view->transform());
  EXPECT_EQ(view->currentLocation()->position(), (engine::Vector3{6, 0, 0}));
  EXPECT_TRUE(view->isPlayerMovingToLocation());
  h.StepSeconds(1);
  EXPECT_NEAR(LastX(), 6 - 2 * 1.5f, 0.06f);  // the location factor
  ASSERT_TRUE(h.RunUntil([&] { return view->isPlayerInLocation(); }));
  EXPECT_LE(LastX() - -2, 1.5f);  // its own stop distance
  // Scrolling goes frame by frame, so the stop may overshoot 1.5 by up to one frame's movement at
  // 3 units a second; 1e-4 covers float rounding.
  EXPECT_GT(LastX() - -2, 1.5f - 2 * 1.5f * engine::testing::Harness::kFrame - 1e-4f);
  const float stoppedAt = LastX();
  h.StepSeconds(1);
  EXPECT_EQ(LastX(), stoppedAt) << "nothing scrolls at a location";

  Day(passive);
  EXPECT_FALSE(view->isPlayerInLocation());
  h.StepSeconds(1);
  EXPECT_NEAR(LastX(), stoppedAt - 2, 0.06f);  // walking on at factor 1
  EXPECT_EQ(events, (std::vector<std::string>{"moving", "entered", "exited"}));
}

TEST_F(LocationsViewTest, ATemplateWithoutALocationStopsAtThePlayersDistanceAndAChoiceWithoutOneChangesNothing) {
  Day(noLocation);
  EXPECT_EQ(view->currentLocation(), nullptr);
  Day(bareLocation);
  ASSERT_TRUE(h.RunUntil([&] { return view->isPlayerInLocation(); }));
  EXPECT_LE(LastX() - -2, 3);
  EXPECT_GT(LastX() - -2, 2.8f);
  Day(withLocation);  // straight on to the next location: no exit
  // The day without a location adds no "moving", and the second location replaces the first
  // without an "exited" between them.
  EXPECT_EQ(events, (std::vector<std::string>{"moving", "entered", "moving"}));
}

TEST_F(LocationsViewTest, MovingToAFightScrollsAtTheCombatFactorUntilTheWaveHasWalkedIn) {
  Day(withLocation);
  // The hero is still on the way to the location here, so this also checks that the combat factor
  // wins: half a second covers 3 units, where the location factor would cover 1.5.
  Game::GameModeManager::instance->ChangeGameMode(GameMode::Combat);
  h.StepSeconds(0.5f);
  EXPECT_NEAR(LastX(), 6 - 2 * 3 * 0.5f, 0.11f);
  Game::EnemiesManager::WaveMoveFinished.Raise(0, {});
  const float x = LastX();
  h.StepSeconds(0.5f);
  EXPECT_EQ(LastX(), x) << "the fight is under way";
}

TEST_F(LocationsViewTest, WithoutAHeroNothingIsEnteredAndNothingFails) {
  Day(withLocation);
  engine::Object::Destroy(hero);
  // At 3 units a second the way from 6 to the stop at -0.5 takes under 2.2 seconds, so five
  // seconds would be ample to enter if a hero were there.
  h.StepSeconds(5);
  EXPECT_FALSE(view->isPlayerInLocation());
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(LocationsViewTest, TheEndOfARunClearsTheFlagsAndTheLocationsWithoutEvents) {
  for (GameState end : {GameState::GameOver, GameState::MainMenu}) {
    // The first pass leaves the game in GameOver, so the second has to go back to Gameplay before
    // a day is raised.
    Game::GameStateManager::instance->ChangeState(GameState::Gameplay);
    events.clear();
    Day(withLocation);
    ASSERT_TRUE(h.RunUntil([&] { return view->isPlayerInLocation(); }));
    Game::GameModeManager::instance->ChangeGameMode(GameMode::Combat);
    Game::GameStateManager::instance->ChangeState(end);
    EXPECT_FALSE(view->isPlayerInLocation());
    EXPECT_FALSE(view->isPlayerMovingToLocation());
    EXPECT_FALSE(view->isPlayerMovingToCombat());
    EXPECT_EQ(view->currentLocation(), nullptr);
    // The flags and the current location are checked right after the state change, but the
    // children only after a step, which gives the destroyed objects time to go.
    h.Step();
    EXPECT_EQ(view->transform()->childCount(), 1) << "only the spawn point is left";
    EXPECT_EQ(events, (std::vector<std::string>{"moving", "entered"}));
    // Takes the second pass out of combat again, so that its location is reached at the location
    // factor.
    Game::GameModeManager::instance->ChangeGameMode(GameMode::Story);
  }
}

TEST_F(LocationsViewTest, AChapterOfManyChoiceDaysKeepsOnlyTheLocationsNearTheHero) {
  size_t most = 0;
  for (int day = 0; day < 60; ++day) {
    // Two choice days and then a passive one, so 40 of the 60 days spawn a location. The cast
    // gives both branches of the conditional one common type.
    Day(day % 3 == 2 ? static_cast<Game::DayEventConfig&>(passive) : withLocation);
    h.StepSeconds(0.2f);
    // The second half of the condition ends the wait on passive days, which have no location to
    // reach.
    ASSERT_TRUE(h.RunUntil([&] { return view->isPlayerInLocation() || !view->isPlayerMovingToLocation(); }));
    h.Step();
    most = std::max(most, view->locations().size());
    ASSERT_TRUE(view->locations().back()) << "the last location stays";
    // A location may trail the hero by the remove distance of 6, so down to x = -8; the extra 0.1
    // allows for the frame in which it crosses that line.
    for (const auto& location : view->locations())
      EXPECT_GE(location->transform()->position().x, -2 - 6 - 0.1f) << "day " << day;
  }
  EXPECT_LE(most, 4u);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
