// The world's cameras: state cameras trading priority, the rig's offset toward a location, and
// the follower of a registered target.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/VirtualCamera.h"
#include "game/Camera/Views/CameraGameStateView.h"
#include "game/Camera/Views/CameraOffsetController.h"
#include "game/Camera/Views/CameraTargetFollower.h"
#include "game/Chapters/Views/LocationsView.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "tests/game/GameTest.h"
#include "tests/game/WorldTest.h"

namespace {

using engine::Vector3;
using Game::GameState;

class CameraTest : public GameTest::Fixture {
 protected:
  // The managers are built first, since Enter goes through GameStateManager::instance.
  CameraTest() {
    Build(WorldTest::kManagers);
    Build(WorldTest::kMenu);
    Build(
        R"({"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fields": {"isMain": true}}]})");
  }
  static void Enter(GameState s) { Game::GameStateManager::instance->ChangeState(s); }
  // `authored` is the priority the camera has before any state change. `state` is the GameState's
  // name as text. A blendTime of 0 leaves no blend to wait for when the live camera changes.
  engine::VirtualCamera* StateCamera(const char* state, int authored) {
    return BuildComponent<engine::VirtualCamera>(std::string(R"({"name": "Cam", "components": [
      {"type": "VirtualCamera", "fields": {"priority": )") +
                                                 std::to_string(authored) + R"(, "blendTime": 0}},
      {"type": "CameraGameStateView", "fields": {"_gameState": ")" +
                                                 state + R"("}}]})");
  }
};

// The cameras are built in this order on purpose: gameplay comes second, which decides the tie in
// the GameOver row.
TEST_F(CameraTest, EachStateRaisesItsCameraAndDropsTheOthers) {
  engine::VirtualCamera* menu = StateCamera("MainMenu", 1);
  engine::VirtualCamera* gameplay = StateCamera("Gameplay", 0);
  h.Step();
  EXPECT_TRUE(menu->IsLive()) << "until the first change the authored priorities hold";

  // The rows run in order on the same two cameras, each starting from the priorities the row
  // before left. MainMenu comes last because its 1 and 0 equal the authored values, so as the
  // first row it would pass without anything having changed.
  struct Case {
    GameState state;
    int menu, gameplay;
    engine::VirtualCamera* live;
  } const cases[] = {
      {GameState::Gameplay, 0, 1, gameplay},
      {GameState::GameOver, 0, 0, gameplay},  // a tie: the one enabled later stays live
      {GameState::MainMenu, 1, 0, menu},
  };
  for (const Case& c : cases) {
    Enter(c.state);
    h.Step();
    EXPECT_EQ(menu->priority, c.menu);
    EXPECT_EQ(gameplay->priority, c.gameplay);
    EXPECT_TRUE(c.live->IsLive());
  }
}

TEST_F(CameraTest, TheRigMovesTowardALocationAndAStateChangeTurnsItBack) {
  auto* rig = BuildComponent<Game::CameraOffsetController>(R"({"name": "Rig", "components": [
    {"type": "CameraOffsetController", "fields": {"defaultPosition": [0, 0, 0], "locationPosition": [2, 1, 0], "lerpTime": 1}}]})");
  // The static event is raised directly, so no hero has to walk to a location.
  Game::LocationsView::PlayerMovingToLocation.Raise();
  h.StepSeconds(0.5f);
  const float halfway = rig->transform()->position().x;
  // An even move would be at x = 1 after half of the 1 second lerp. The wide bounds only ask that
  // the rig is well under way and has not arrived, so the shape of the curve is left open.
  EXPECT_GT(halfway, 0.5f);
  EXPECT_LT(halfway, 2);
  // Interrupts the move halfway. A tenth of a second later x must already be falling, so the way
  // back neither waits for the outward move to finish nor jumps on to the location first.
  Enter(GameState::Gameplay);
  h.StepSeconds(0.1f);
  EXPECT_LT(rig->transform()->position().x, halfway);
  h.StepSeconds(1);
  EXPECT_EQ(rig->transform()->position(), (Vector3{0, 0, 0}));

  Game::LocationsView::PlayerMovingToLocation.Raise();
  // A tenth of a second more than lerpTime, so the move is over and the position can be compared
  // exactly.
  h.StepSeconds(1.1f);
  EXPECT_EQ(rig->transform()->position(), (Vector3{2, 1, 0}));
  // The second way back: leaving the location, with no state change involved.
  Game::LocationsView::PlayerLocationExited.Raise();
  h.StepSeconds(1.1f);
  EXPECT_EQ(rig->transform()->position(), (Vector3{0, 0, 0}));
}

// A location left for the next day before the hero reached it raises no exit: the fight that
// follows still frames the board from the default place, and going back to the story does not move.
TEST_F(CameraTest, AFightTurnsTheRigBackFromALocationTheHeroNeverReached) {
  auto* rig = BuildComponent<Game::CameraOffsetController>(R"({"name": "Rig", "components": [
    {"type": "CameraOffsetController", "fields": {"defaultPosition": [0, 0, 0], "locationPosition": [2, 1, 0], "lerpTime": 1}}]})");
  Game::LocationsView::PlayerMovingToLocation.Raise();
  h.StepSeconds(1.1f);
  // Story is raised while the rig is still at the location. After Combat it would already rest at
  // the default place, and a Story that wrongly sent it there would go unnoticed.
  Game::GameModeManager::GameModeChanged.Raise(Game::GameMode::Story);
  h.StepSeconds(1.1f);
  EXPECT_EQ(rig->transform()->position(), (Vector3{2, 1, 0}));
  Game::GameModeManager::GameModeChanged.Raise(Game::GameMode::Combat);
  h.StepSeconds(1.1f);
  EXPECT_EQ(rig->transform()->position(), (Vector3{0, 0, 0}));
}

// The follower is built before any target exists, so it has to pick up one that subscribes later.
TEST_F(CameraTest, TheFollowerKeepsToItsSubscribedTargetAndWaitsWhenItIsGone) {
  auto* follower = BuildComponent<Game::CameraTargetFollower>(R"({"name": "Follower", "components": [
    {"type": "CameraTargetFollower", "fields": {"_targetOffset": [1, 2, 0]}}]})");
  engine::GameObject* target =
      Build(R"({"name": "Target", "position": [3, 0, 0], "components": [{"type": "CameraTargetSubscriber"}]})");
  h.Step(2);
  EXPECT_EQ(follower->GetStatus(), Game::Status::Ready);
  // Target plus offset: (3, 0, 0) + (1, 2, 0) = (4, 2, 0). After the move below, (5, 1, 0) + (1,
  // 2, 0) = (6, 3, 0), reached within one frame.
  EXPECT_EQ(follower->transform()->position(), (Vector3{4, 2, 0}));
  target->transform()->SetPosition({5, 1, 0});
  h.Step();
  EXPECT_EQ(follower->transform()->position(), (Vector3{6, 3, 0}));
  // `target` must not be used after this. The follower has to notice the loss, report Wait and
  // hold its last position instead of falling back to the origin or to its bare offset.
  engine::Object::Destroy(target);
  h.Step(2);
  EXPECT_EQ(follower->GetStatus(), Game::Status::Wait);
  EXPECT_EQ(follower->transform()->position(), (Vector3{6, 3, 0}));
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
