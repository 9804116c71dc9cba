// The scrolling background (its wrap on the panel grid, when and how fast it scrolls, layers it
// cannot use) and the sprite outline.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Chapters/Views/LocationsView.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/Enviro/Views/BackgroundParallaxView.h"
#include "game/Enviro/Views/SpriteOutliner.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "tests/game/GameTest.h"
#include "tests/game/WorldTest.h"

namespace {

using Game::GameMode;
using Game::GameState;

// The parallax tests share one built world with one view on three layers, of which only layer 0
// can scroll. Layers 1 and 2 are there to be refused, so their panels also serve as markers that
// must stay put. The scroll depends on the game state, the game mode and the locations view, which
// is why the managers and a LocationsView are built as well.
class ParallaxTest : public GameTest::Fixture {
 protected:
  // The view inspects its layers while it is being built, so both warnings are already in the log
  // when a test body starts. Each test on this fixture therefore has to declare them with
  // ExpectLog, even one that is not about the skipped layers.
  ParallaxTest() {
    Build(WorldTest::kManagers);
    Build(WorldTest::kMenu);
    // Layer 0: three panels 10 apart at speed 4; layer 1: one panel; layer 2: two panels at one place.
    view = BuildComponent<Game::BackgroundParallaxView>(R"({"name": "Background", "components": [
      {"type": "BackgroundParallaxView", "fields": {"layers": [
        {"panels": [{"object": "a", "type": "Transform"}, {"object": "b", "type": "Transform"}, {"object": "c", "type": "Transform"}], "speed": 4},
        {"panels": [{"object": "lone", "type": "Transform"}], "speed": 4},
        {"panels": [{"object": "d", "type": "Transform"}, {"object": "e", "type": "Transform"}], "speed": 4}]}}],
      "children": [{"name": "A", "id": "a", "position": [0, 1, 0]}, {"name": "B", "id": "b", "position": [10, 1, 0]},
        {"name": "C", "id": "c", "position": [20, 1, 0]}, {"name": "Lone", "id": "lone", "position": [3, 0, 0]},
        {"name": "D", "id": "d", "position": [5, 0, 0]}, {"name": "E", "id": "e", "position": [5, 0, 0]}]})");
    // The two multipliers differ from each other and from 1, so a scroll factor read in a test
    // tells which of them was applied.
    locations = BuildComponent<Game::LocationsView>(R"({"name": "Locations", "components": [{"type": "LocationsView",
      "fields": {"locationMoveSpeedMultiplier": 1.5, "combatMoveSpeedMultiplier": 3}}]})");
  }
  float X(const char* panel) const { return view->transform()->Find(panel)->position().x; }
  // The order is by panel name, not by place on screen: after a wrap A may be the rightmost while
  // it still comes first here.
  std::vector<float> Xs() const { return {X("A"), X("B"), X("C")}; }
  static void Enter(GameState s) { Game::GameStateManager::instance->ChangeState(s); }

  Game::BackgroundParallaxView* view = nullptr;
  Game::LocationsView* locations = nullptr;
};

// The size check is an ASSERT because the loop indexes `want` by the size of `got`. It leaves only
// this helper; the calling test goes on.
void ExpectNear(const std::vector<float>& got, const std::vector<float>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << "panel " << i;
}

// The cases add up: each frame starts from the positions the one before left, so their order
// matters. At speed 4 and factor 1 the first frame moves 4 and the second 6, which makes 10,
// exactly one panel spacing. A wraps at that point, not only once it is past it.
TEST_F(ParallaxTest, PanelsScrollAndWrapOntoTheirGrid) {
  h.ExpectLog(engine::LogLevel::Warning,
              "BackgroundParallaxView 'Background': layer 1 needs at least two panels; skipped");
  h.ExpectLog(engine::LogLevel::Warning,
              "BackgroundParallaxView 'Background': layer 2 has its first two panels at one place; skipped");
  Enter(GameState::MainMenu);
  struct Case {
    float seconds;  // one frame of this length
    std::vector<float> xs;
  } const cases[] = {
      {1, {-4, 6, 16}},
      {1.5f, {20, 0, 10}},  // 10 scrolled: A goes to the end, the grid starts again at 0
      {0.5f, {18, -2, 8}},
      {3.7f, {10, 20, 0}},  // 14.8 in one frame: one wrap, the overshoot dropped
  };
  // In the last case 14.8 is added to the 2 already scrolled, more than one spacing of 10. B, the
  // leftmost, goes to the end at 20 and C becomes the start of the grid at 0. The remainder is not
  // carried over, so a long frame cannot leave the panels off their grid.
  for (const Case& c : cases) {
    h.Step(1, c.seconds);
    SCOPED_TRACE(c.seconds);
    ExpectNear(Xs(), c.xs);
  }
  // The wrap distance is the spacing of the panels, 10 - 0. The height of 1 checks that scrolling
  // and wrapping change x alone.
  EXPECT_EQ(view->layers[0].maxDistance, 10);
  EXPECT_EQ(view->transform()->Find("A")->position().y, 1);
}

TEST_F(ParallaxTest, LayersWithoutTwoDistinctPanelsAreSkippedWithAWarning) {
  h.ExpectLog(engine::LogLevel::Warning,
              "BackgroundParallaxView 'Background': layer 1 needs at least two panels; skipped");
  h.ExpectLog(engine::LogLevel::Warning,
              "BackgroundParallaxView 'Background': layer 2 has its first two panels at one place; skipped");
  // Counted before any frame is run: each warning comes once, from the building of the view.
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "layer 1 needs at least two panels"), 1);
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning, "layer 2 has its first two panels at one place"), 1);
  Enter(GameState::MainMenu);
  h.StepSeconds(2);
  // Two seconds at speed 4 would move a working layer by 8. Exact comparison is right here, since
  // a skipped layer's panels are not to be moved at all.
  EXPECT_EQ(X("Lone"), 3);
  EXPECT_EQ(X("D"), 5);
  EXPECT_EQ(X("E"), 5);
}

TEST_F(ParallaxTest, TheScrollFollowsTheLocationsRuleInGameplayAndRunsAtOneInTheMainMenu) {
  h.ExpectLog(engine::LogLevel::Warning,
              "BackgroundParallaxView 'Background': layer 1 needs at least two panels; skipped");
  h.ExpectLog(engine::LogLevel::Warning,
              "BackgroundParallaxView 'Background': layer 2 has its first two panels at one place; skipped");
  // The steps run in order on one world and each builds on the state left by the last. The wave
  // event, for one, gives 0 only because the step before it changed the mode to Combat.
  struct Case {
    const char* moment;
    std::function<void()> enter;
    float factor;
  } const cases[] = {
      {"main menu in a fight's mode",
       [] {
         Game::GameModeManager::instance->ChangeGameMode(GameMode::Combat);
         Enter(GameState::MainMenu);  // outside the menu this mode would stand still
       },
       1},
      {"walking in the story", [] { Enter(GameState::Gameplay); }, 1},
      {"moving to a fight", [] { Game::GameModeManager::instance->ChangeGameMode(GameMode::Combat); }, 3},
      {"the fight under way", [] { Game::EnemiesManager::WaveMoveFinished.Raise(0, {}); }, 0},
      {"back in the story", [] { Game::GameModeManager::instance->ChangeGameMode(GameMode::Story); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    c.enter();
    // The factor 3 is combatMoveSpeedMultiplier, used on the way to a fight. The 1.5 of
    // locationMoveSpeedMultiplier is expected in none of these moments, so applying it to the
    // story walk would fail here.
    EXPECT_FLOAT_EQ(Game::BackgroundParallaxView::ScrollFactor(), c.factor);
    const float before = X("A");
    h.Step(1, 0.1f);
    // One frame of 0.1 s at speed 4 moves 0.4 times the factor, so 1.2 on the way to the fight.
    // The whole table scrolls 2.4, well short of the wrap at 10, so the difference in A's x is
    // pure scroll.
    EXPECT_NEAR(before - X("A"), 0.4f * c.factor, 1e-4f);
  }
}

class OutlinerTest : public GameTest::Fixture {};

TEST_F(OutlinerTest, EachSpriteGetsOneBareOutlineChildBehindIt) {
  // One outliner on the root serves the sprites below it too. Sign and Board set different fields
  // (flip and sprite on one, size and rotation on the other), so each copied property is tried
  // with a value of its own. The outlines are there right after the build, without a frame.
  engine::GameObject* sign = Build(R"({"name": "Sign", "components": [
      {"type": "SpriteRenderer", "fields": {"sprite": "TestOutlineSprite", "flipX": true, "sortingLayerName": "Default", "sortingOrder": 5}},
      {"type": "SpriteOutliner", "fields": {"_color": [1, 0.8, 0, 1], "_scale": 1.2}}],
    "children": [{"name": "Board", "rotation": [0, 0, 30], "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 2, "size": [2, 1]}}]},
      {"name": "Hidden", "active": false, "components": [{"type": "SpriteRenderer"}]}]})");
  for (const char* path : {"", "Board"}) {
    SCOPED_TRACE(path);
    // The empty path stands for the root itself, which is not looked up with Find.
    engine::Transform* original = *path ? sign->transform()->Find(path) : sign->transform();
    auto* sprite = original->GetComponent<engine::SpriteRenderer>();
    engine::Transform* outline = original->Find("Outline");
    ASSERT_NE(outline, nullptr);
    // Sign has children and an outliner of its own, so a plain clone of it would bring both along.
    // The child and component counts rule that out.
    EXPECT_EQ(outline->childCount(), 0);
    EXPECT_EQ(outline->gameObject()->GetComponents<engine::Component>().size(), 2u) << "a transform and a sprite";
    auto* copy = outline->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(copy->sprite.get(), sprite->sprite.get());
    EXPECT_EQ(copy->flipX, sprite->flipX);
    EXPECT_EQ(copy->size, sprite->size);
    EXPECT_EQ(copy->color, engine::Color(1, 0.8f, 0, 1));
    // One below the original, so 4 for Sign and 1 for Board, which draws the larger copy behind
    // its sprite.
    EXPECT_EQ(copy->sortingOrder, sprite->sortingOrder - 1);
    EXPECT_EQ(outline->localScale(), (engine::Vector3{1.2f, 1.2f, 1.2f}));
    EXPECT_EQ(outline->position(), original->position());
    EXPECT_NEAR(outline->eulerAngles().z, original->eulerAngles().z, 1e-3f);
  }
  // The `true` takes in inactive objects: Hidden counts as an original but gets no outline, hence
  // 3 + 2.
  EXPECT_EQ(sign->GetComponentsInChildren<engine::SpriteRenderer>(true).size(), 5u) << "three originals, two outlines";
  EXPECT_EQ(sign->GetComponentsInChildren<Game::SpriteOutliner>(true).size(), 1u);
}

}  // namespace
