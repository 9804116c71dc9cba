// A change at any level up the tree reaches the rectangles below it by the next layout pass: a
// corner pinned three levels down follows a resized ancestor, a resized parent, a group that
// re-arranges its entries (a setting changed, an entry added, hidden, shown or destroyed), a move
// of the Transform above it, a resized screen, a canvas setting and a group added above it.
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"

namespace uitest {
namespace {

using engine::Rect;
using engine::RectTransform;

// outer (a 1000 x 1000 box at the canvas's lower-left) > column (a group stretched over it, less
// 50 on each side) > entry (its first entry) > corner (100 x 100 pinned in the entry's top-right).
class NestedLayout : public UiFixture {
 public:
  NestedLayout() {
    outer = Box("outer", {0, 0, 1000, 1000});
    column = Box("column", {0, 0, 0, 0}, outer->gameObject());
    column->SetAnchors({0, 0}, {1, 1});
    column->SetPivot({0.5f, 0.5f});
    column->SetSizeDelta({-100, -100});
    column->SetAnchoredPosition({0, 0});
    group = column->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    group->controlChildWidth = true;
    entry = Box("entry", {0, 0, 0, 300}, column->gameObject());
    corner = Box("corner", {0, 0, 100, 100}, entry->gameObject());
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({0, 0});
  }
  RectTransform *outer = nullptr, *column = nullptr, *entry = nullptr, *corner = nullptr;
  engine::VerticalLayoutGroup* group = nullptr;
};

struct Change {
  const char* what;
  std::function<void(NestedLayout&)> apply;
  Rect corner;  // where the corner then is, in screen pixels
};

TEST_F(NestedLayout, AChangeAnywhereAboveMovesTheCornerByTheNextPass) {
  const Change changes[] = {
      {"nothing yet", [](NestedLayout&) {}, {850, 850, 100, 100}},
      {"the outer box resized",
       [](NestedLayout& f) {
         f.outer->SetSizeDelta({600, 800});
       },
       {450, 650, 100, 100}},
      {"the column's inset widened",
       [](NestedLayout& f) {
         f.column->SetSizeDelta({-200, -200});
       },
       {400, 600, 100, 100}},
      {"the group padded at the top", [](NestedLayout& f) { f.group->padding.top = 20; }, {400, 580, 100, 100}},
      {"an entry put before it",
       [](NestedLayout& f) {
         f.Box("before", {0, 0, 0, 30}, f.column->gameObject())->transform()->SetSiblingIndex(0);
       },
       {400, 580 - 30, 100, 100}},
      {"the outer box moved directly",
       [](NestedLayout& f) {
         f.outer->transform()->SetPosition({100, 0, 0});
       },
       {500, 550, 100, 100}},
      {"the screen halved", [](NestedLayout&) { engine::Screen::SetSize(540, 960); }, {250, 275, 50, 50}},
      {"the entry before it hidden",
       [](NestedLayout& f) { f.column->transform()->GetChild(0)->gameObject()->SetActive(false); },
       {250, 290, 50, 50}},
      {"the entry before it shown again, with spacing",
       [](NestedLayout& f) {
         f.column->transform()->GetChild(0)->gameObject()->SetActive(true);
         f.group->spacing = 10;
       },
       {250, 270, 50, 50}},
      {"the entry before it destroyed",
       [](NestedLayout& f) {
         engine::Object::Destroy(f.column->transform()->GetChild(0)->gameObject());
         f.h.Step();  // gone at the end of this frame
       },
       {250, 290, 50, 50}},
      {"the group aligned to the lower right",
       [](NestedLayout& f) { f.group->childAlignment = engine::ChildAlignment::LowerRight; },
       {250, 150, 50, 50}},
      {"the entry's Transform moved, which its group undoes",
       [](NestedLayout& f) {
         f.entry->transform()->SetLocalPosition({0, 0, 0});
       },
       {250, 150, 50, 50}},
      {"the canvas's reference resolution set to the screen's",
       [](NestedLayout& f) {
         f.canvas->referenceResolution = {540, 960};
       },
       {500, 300, 100, 100}},
      {"the entry given a row layout of its own",
       [](NestedLayout& f) { f.entry->gameObject()->AddComponent<engine::HorizontalLayoutGroup>(); },
       {200, 300, 100, 100}},
      {"the column's group turned off and the entry's Transform moved, which is now kept",
       [](NestedLayout& f) {
         f.group->SetEnabled(false);
         f.entry->transform()->SetLocalPosition({0, 0, 0});
       },
       {400, 600, 100, 100}},
      {"the column's group on again", [](NestedLayout& f) { f.group->SetEnabled(true); }, {200, 300, 100, 100}},
  };
  for (const Change& c : changes) {
    c.apply(*this);
    // The canvas was laid out in the last frame: a pass asked for now must see the change.
    canvas->UpdateLayout();
    EXPECT_EQ(corner->screenRect(), c.corner) << "laid out at once after " << c.what;
    h.Step();
    EXPECT_EQ(corner->screenRect(), c.corner) << "after " << c.what;
  }
}

// The layout pass skips inactive subtrees; a subtree shown again is placed at once, so what
// changed above it while it was hidden is read right after SetActive, before any pass.
TEST(NestedLayoutShown, WhatChangedWhileHiddenIsInPlaceRightAfterShowing) {
  struct Tree : NestedLayout {
    void TestBody() override {}
  };
  const Change changes[] = {
      {"the outer box resized",
       [](NestedLayout& f) {
         f.outer->SetSizeDelta({600, 800});
       },
       {450, 650, 100, 100}},
      {"an entry put before it",
       [](NestedLayout& f) {
         f.Box("before", {0, 0, 0, 30}, f.column->gameObject())->transform()->SetSiblingIndex(0);
       },
       {850, 820, 100, 100}},
      {"the group padded at the top", [](NestedLayout& f) { f.group->padding.top = 20; }, {850, 830, 100, 100}},
      {"the screen halved", [](NestedLayout&) { engine::Screen::SetSize(540, 960); }, {425, 425, 50, 50}},
  };
  for (const Change& c : changes) {
    Tree f;
    f.h.Step();
    f.column->gameObject()->SetActive(false);
    f.h.Step();
    c.apply(f);
    f.h.Step();
    f.column->gameObject()->SetActive(true);
    EXPECT_EQ(f.corner->screenRect(), c.corner) << "after " << c.what;
  }
}

}  // namespace
}  // namespace uitest
