/*
 * Checks the order in which things are drawn, first on a bare DrawList and then through the full
 * path from components to the render system. During a step the enabled renderers and registered
 * submitters add commands to one list, which is sorted by space, layer, order and submission. The
 * tests read that list after stepping, so a change to a component shows up only after the next
 * step. Sorting layer names are turned into positions by a shared configuration, which the tests
 * set themselves.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

TEST(DrawOrder, WorldFirstThenScreenEachByLayerThenOrderThenSubmission) {
  DrawList list;
  struct Add {
    DrawSpace space;
    int layer, order;
  };
  const Add adds[] = {
      {DrawSpace::Screen, 0, 0},   // 0
      {DrawSpace::World, 2, 0},    // 1
      {DrawSpace::World, 1, 5},    // 2
      {DrawSpace::World, 1, -3},   // 3
      {DrawSpace::Screen, -1, 0},  // 4: a canvas ordered below the first
      {DrawSpace::World, 1, 5},    // 5: ties with 2, submitted later
      {DrawSpace::World, 2, 0},    // 6: ties with 1
  };
  for (const Add& a : adds) {
    // Layer and order are filled in through the returned reference. The sequence number already
    // follows from the position in the table, which is why the expected result can name rows.
    DrawCommand& c = list.AddShape(a.space, {}, {0, 0, 1, 1}, Shape{});
    c.layer = a.layer;
    c.order = a.order;
  }
  list.Sort();
  std::vector<unsigned> got;
  for (auto& c : list.commands()) got.push_back(c.sequence);
  // World comes first: layer 1 gives row 3 with order -3, then rows 2 and 5 tied at order 5, and
  // layer 2 gives rows 1 and 6. The screen rows follow, with 4 on layer -1 before 0.
  EXPECT_EQ(got, (std::vector<unsigned>{3, 2, 5, 1, 6, 4, 0}));
  list.Sort();  // stable: sorting again changes nothing
  std::vector<unsigned> again;
  for (auto& c : list.commands()) again.push_back(c.sequence);
  EXPECT_EQ(again, got);
}

TEST(DrawOrder, SortingLayersFollowTheConfiguredOrderAndUnknownNamesFallBackOnce) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Warning, "sorting layer 'Nope' is not configured");
  SortingLayers& layers = SortingLayers::Current();
  layers.Set({"CombatBackLane", "CombatMiddleLane", "CombatFrontLane"});
  EXPECT_EQ(layers.names().front(), "Default");  // added when the list does not name it
  EXPECT_LT(layers.IndexOf("CombatBackLane"), layers.IndexOf("CombatMiddleLane"));
  EXPECT_LT(layers.IndexOf("CombatMiddleLane"), layers.IndexOf("CombatFrontLane"));
  EXPECT_EQ(layers.IndexOf(""), layers.IndexOf("Default"));
  EXPECT_EQ(layers.IndexOf("Nope"), layers.IndexOf("Default"));
  // The lookup is repeated on purpose: it must give the same fallback, and the count below shows
  // that the warning was not logged again.
  EXPECT_EQ(layers.IndexOf("Nope"), layers.IndexOf("Default"));
  EXPECT_EQ(h.CountLog(LogLevel::Warning, "'Nope'"), 1);
}

TEST(DrawOrder, RenderersSubmitInHierarchyOrderThroughTheMainCamera) {
  Harness h;
  SortingLayers::Current().Set({"Back", "Front"});
  auto* cam = h.Create("Camera")->AddComponent<Camera>();
  cam->orthographicSize = 2;
  cam->backgroundColor = Color(0.1f, 0.2f, 0.3f);
  Sprite square;
  square.shape.kind = ShapeKind::Box;

  // Hierarchy: A (Front, 0) > A1 (Back, 0); B (Back, 0); C inactive. Sorted: A1, B (same key,
  // hierarchy order), then A.
  auto* a = h.Create("A")->AddComponent<SpriteRenderer>();
  a->sortingLayerName = "Front";
  auto* a1 = h.Create("A1", a->transform())->AddComponent<SpriteRenderer>();
  a1->sortingLayerName = "Back";
  auto* b = h.Create("B")->AddComponent<SpriteRenderer>();
  b->sortingLayerName = "Back";
  auto* c = h.Create("C")->AddComponent<SpriteRenderer>();
  c->gameObject()->SetActive(false);
  // The renderers keep a pointer to the local sprite, so it has to live through the steps below.
  for (SpriteRenderer* r : {a, a1, b, c}) r->sprite = &square;
  a->color = Color::red();
  a1->color = Color::green();
  b->color = Color::blue();
  // The parent A stays at the origin, so this local position is also the world position used in
  // the projection check.
  a1->transform()->SetLocalPosition({1, 0, 0});

  // The returned id is needed to remove the submitter again; the lambda would otherwise keep
  // adding its text in later frames.
  int extra = RenderSystem::Get().AddSubmitter([](DrawList& list) {
    list.AddText(DrawSpace::Screen, {}, {0, 0, 100, 20}, "hud", 16);
  });
  h.Step();
  const DrawList& list = RenderSystem::Get().drawList();
  // Three sprites and the text. C is inactive and adds nothing.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list.commands()[0].color, Color::green());
  EXPECT_EQ(list.commands()[1].color, Color::blue());
  EXPECT_EQ(list.commands()[2].color, Color::red());
  EXPECT_EQ(list.commands()[3].kind, DrawKind::Text);
  EXPECT_TRUE(list.hasCamera);
  EXPECT_EQ(list.background, cam->backgroundColor);

  // The child's world placement reaches the screen through the camera's view.
  Vector2 onScreen = list.ScreenTransform(list.commands()[0]).Apply({0, 0});
  Vector3 expected = cam->WorldToScreenPoint({1, 0, 0});
  EXPECT_NEAR(onScreen.x, expected.x, 1e-3f);
  EXPECT_NEAR(onScreen.y, expected.y, 1e-3f);

  RenderSystem::Get().RemoveSubmitter(extra);
  a->SetEnabled(false);
  h.Step();
  // A1 and B remain. Disabling A's renderer hides that component alone, while its child A1 is
  // still drawn.
  EXPECT_EQ(RenderSystem::Get().drawList().size(), 2u);
}

TEST(DrawOrder, LineRendererPointsAreWorldOrLocal) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Error, "SetPosition index 2 is outside 0..1");
  h.Create("Camera")->AddComponent<Camera>();
  auto* line = h.Create("Line")->AddComponent<LineRenderer>();
  line->transform()->SetPosition({10, 0, 0});
  line->SetPositionCount(2);
  line->SetPosition(0, {0, 0, 0});
  line->SetPosition(1, {1, 1, 0});
  line->SetPosition(2, {5, 5, 0});  // out of range: logged, ignored
  EXPECT_EQ(h.errors("SetPosition index 2"), 1);
  h.Step();
  const DrawCommand& world = RenderSystem::Get().drawList().commands().at(0);
  // With world points the object's position of x = 10 must not be added, so the point (1, 1) stays
  // where it is.
  EXPECT_EQ(world.transform.Apply({1, 1}), (Vector2{1, 1}));
  line->useWorldSpace = false;
  h.Step();
  // Fetched again after the step, because the list is filled anew for each frame.
  const DrawCommand& local = RenderSystem::Get().drawList().commands().at(0);
  // The same point is now relative to the object: 10 + 1 = 11.
  EXPECT_EQ(local.transform.Apply({1, 1}), (Vector2{11, 1}));
  line->SetPositionCount(0);
  h.Step();
  // A line without points adds no command at all, not an empty one.
  EXPECT_TRUE(RenderSystem::Get().drawList().empty());
}
