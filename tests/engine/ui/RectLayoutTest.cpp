// Anchored rectangles on different screens, direct Transform moves, and layout groups.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"

namespace uitest {
namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Screen;

struct ScreenSize {
  int width, height;
  float match;
};
const ScreenSize kScreens[] = {
    {1080, 1920, 0},  // the reference: one pixel per canvas unit
    {540, 960, 0},    // half size
    {1080, 2400, 0},  // a taller phone matched by width: the canvas grows taller
    {1080, 2400, 1},  // the same matched by height: scale 1.25, the canvas narrower
};

struct Anchoring {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
  Rect expected[4];  // screen pixels, per screen above
};
const Anchoring kCases[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {{440, 910, 200, 100}, {220, 455, 100, 50}, {440, 1150, 200, 100}, {415, 1137.5f, 250, 125}}},
    {"top-right corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {-20, -30},
     {100, 50},
     {{960, 1840, 100, 50}, {480, 920, 50, 25}, {960, 2320, 100, 50}, {930, 2300, 125, 62.5f}}},
    {"bottom bar stretched across",
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {0, 10},
     {-40, 150},
     {{20, 10, 1040, 150}, {10, 5, 520, 75}, {20, 10, 1040, 150}, {25, 12.5f, 1030, 187.5f}}},
    {"stretched with margins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-100, -200},
     {{50, 100, 980, 1720}, {25, 50, 490, 860}, {50, 100, 980, 2200}, {62.5f, 125, 955, 2150}}},
};

TEST(RectLayout, AnchorsFollowTheScreen) {
  for (int s = 0; s < 4; ++s) {
    engine::testing::Harness h;
    Screen::SetSize(kScreens[s].width, kScreens[s].height);
    auto* canvas = h.Create("Canvas")->AddComponent<engine::Canvas>();
    canvas->matchWidthOrHeight = kScreens[s].match;
    for (const Anchoring& c : kCases) {
      SCOPED_TRACE(::testing::Message() << c.name << " on screen " << s);
      auto* rt = h.Create(c.name, canvas->transform())->AddComponent<RectTransform>();
      rt->SetAnchors(c.anchorMin, c.anchorMax);
      rt->SetPivot(c.pivot);
      rt->SetSizeDelta(c.sizeDelta);
      rt->SetAnchoredPosition(c.position);
      h.Step();
      EXPECT_EQ(rt->screenRect(), c.expected[s]);
      Rect r = rt->canvasRect(), e = c.expected[s];
      float k = canvas->scaleFactor();
      EXPECT_EQ(r, (Rect{e.x / k, e.y / k, e.width / k, e.height / k}));
      // World space under a canvas is screen pixels: the Transform's position is the pivot's.
      engine::Vector3 p = rt->transform()->position();
      EXPECT_FLOAT_EQ(p.x, e.x + e.width * c.pivot.x);
      EXPECT_FLOAT_EQ(p.y, e.y + e.height * c.pivot.y);
    }
  }
}

TEST(RectLayout, AResizedScreenMovesChildrenWithTheirAnchors) {
  engine::testing::Harness h;
  Screen::SetSize(1080, 1920);
  auto* canvas = h.Create("Canvas")->AddComponent<engine::Canvas>();
  auto* parent = h.Create("parent", canvas->transform())->AddComponent<RectTransform>();
  parent->SetSizeDelta({400, 400});
  auto* child = h.Create("child", parent->transform())->AddComponent<RectTransform>();
  child->SetAnchors({0, 1}, {0, 1});
  child->SetPivot({0, 1});
  child->SetSizeDelta({50, 50});
  child->SetAnchoredPosition({10, -10});
  h.Step();
  EXPECT_EQ(child->screenRect(), (Rect{350, 1100, 50, 50}));
  Screen::SetSize(540, 960);
  h.Step();
  EXPECT_EQ(child->screenRect(), (Rect{175, 550, 25, 25}));
  EXPECT_EQ(child->anchoredPosition(), (Vector2{10, -10}));
}

class TransformMoves : public UiFixture {};

TEST_F(TransformMoves, ADirectMoveOfTheTransformIsKept) {
  RectTransform* rt = Box("box", {100, 100, 50, 50});
  rt->transform()->SetPosition({300, 400, 0});  // as a position tween in screen pixels would
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{300, 400}));
  h.Step();  // a layout pass keeps it where it was moved
  EXPECT_EQ(rt->transform()->position(), (engine::Vector3{300, 400, 0}));
  rt->SetSizeDelta({80, 80});  // and a later setter starts from there
  EXPECT_EQ(rt->screenRect(), (Rect{300, 400, 80, 80}));
  Screen::SetSize(540, 960);
  h.Step();
  EXPECT_EQ(rt->screenRect(), (Rect{150, 200, 40, 40}));
}

class LayoutGroups : public UiFixture {
 protected:
  RectTransform* Child(engine::GameObject* parent, const char* name, Vector2 size) {
    auto* rt = Box(name, {0, 0, size.x, size.y}, parent);
    rt->SetPivot({0.5f, 0.5f});
    return rt;
  }
};

TEST_F(LayoutGroups, ColumnWithPaddingSpacingAndFit) {
  RectTransform* list = Box("list", {100, 1000, 300, 500});
  list->SetPivot({0, 1});  // grows downwards from its top edge when fitted
  list->SetAnchoredPosition({100, 1500});
  auto* group = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  group->padding = {10, 20, 30, 40};
  group->spacing = 5;
  group->controlChildWidth = true;
  group->fitToChildren = true;
  RectTransform* a = Child(list->gameObject(), "a", {200, 100});
  Child(list->gameObject(), "skipped", {200, 999})->gameObject()->SetActive(false);
  RectTransform* b = Child(list->gameObject(), "b", {150, 50});
  h.Step();
  EXPECT_EQ(list->screenRect(), (Rect{100, 1500 - 225, 300, 225}));
  EXPECT_EQ(a->screenRect(), (Rect{110, 1500 - 30 - 100, 270, 100}));
  EXPECT_EQ(b->screenRect(), (Rect{110, 1500 - 30 - 100 - 5 - 50, 270, 50}));

  b->SetHeight(80);  // an entry changes its own height; the column follows next pass
  h.Step();
  EXPECT_EQ(list->screenRect().height, 255);
  EXPECT_EQ(b->screenRect(), (Rect{110, 1500 - 30 - 100 - 5 - 80, 270, 80}));
}

TEST_F(LayoutGroups, RowAlignedInTheMiddle) {
  RectTransform* row = Box("row", {0, 0, 1000, 200});
  auto* group = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  group->spacing = 10;
  group->childAlignment = engine::ChildAlignment::MiddleCenter;
  RectTransform* a = Child(row->gameObject(), "a", {100, 100});
  RectTransform* b = Child(row->gameObject(), "b", {200, 50});
  h.Step();
  // The block is 310 wide: it starts at (1000 - 310) / 2; each child is centred vertically.
  EXPECT_EQ(a->screenRect(), (Rect{345, 50, 100, 100}));
  EXPECT_EQ(b->screenRect(), (Rect{455, 75, 200, 50}));

  group->controlChildWidth = true;  // equal shares of the width less the spacing
  group->controlChildHeight = true;
  h.Step();
  EXPECT_EQ(a->screenRect(), (Rect{0, 0, 495, 200}));
  EXPECT_EQ(b->screenRect(), (Rect{505, 0, 495, 200}));
}

}  // namespace
}  // namespace uitest
