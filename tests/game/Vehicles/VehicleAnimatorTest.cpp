// The vehicle walks, runs and stops with the story, the fights and the locations.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "game/Chapters/Views/LocationsView.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/Vehicles/Views/VehicleAnimator.h"
#include "tests/game/GameTest.h"

namespace {

using Game::GameMode;

class VehicleAnimatorTest : public GameTest::Fixture {};

// The cases share one cart and run in order, so each starts from the state the previous one left.
// The finished wave, for example, must bring speed down from the 1.5 set by Combat to 1 as well as
// clear Move. Reordering the rows can therefore weaken what they prove.
TEST_F(VehicleAnimatorTest, EachMomentSetsMoveAndSpeed) {
  struct Case {
    const char* moment;
    std::function<void()> raise;
    bool move;
    float speed;
  } const cases[] = {
      {"enabled", [] {}, true, 1},
      {"Combat mode", [] { Game::GameModeManager::GameModeChanged.Raise(GameMode::Combat); }, true, 1.5f},
      {"the wave walked in", [] { Game::EnemiesManager::WaveMoveFinished.Raise(0, {}); }, false, 1},
      {"Story mode", [] { Game::GameModeManager::GameModeChanged.Raise(GameMode::Story); }, true, 1},
      {"moving to a location", [] { Game::LocationsView::PlayerMovingToLocation.Raise(); }, true, 1.5f},
      {"at the location", [] { Game::LocationsView::PlayerLocationEntered.Raise(); }, false, 1},
      {"leaving it", [] { Game::LocationsView::PlayerLocationExited.Raise(); }, true, 1},
  };
  engine::GameObject* cart = Build(R"({"name": "Cart", "components": [{"type": "VehicleAnimator"}],
    "children": [{"name": "Body", "active": false, "components": [{"type": "Animator", "fields": {"controller": "TestVehicleAnimator"}}]}]})");
  // Body is built inactive, so the search has to include inactive children; otherwise it would
  // yield no animator to check.
  auto* animator = cart->GetComponentInChildren<engine::Animator>(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    c.raise();
    EXPECT_EQ(animator->GetBool("Move"), c.move);
    EXPECT_FLOAT_EQ(animator->speed, c.speed);
  }
}

TEST_F(VehicleAnimatorTest, AVehicleWithoutAnAnimatorIgnoresEveryMoment) {
  Build(R"({"name": "Cart", "components": [{"type": "VehicleAnimator"}]})");
  // One moment that sets the vehicle moving and one that stops it, so both paths run with no
  // animator on the cart or below it.
  Game::GameModeManager::GameModeChanged.Raise(GameMode::Combat);
  Game::LocationsView::PlayerLocationEntered.Raise();
  h.Step();
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
