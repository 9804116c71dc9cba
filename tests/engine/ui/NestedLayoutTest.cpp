// A change at any level up the tree reaches the rectangles below it by the next layout pass: a
// corner pinned three levels down follows a resized ancestor, a resized parent, a group that
// re-arranges its entries, a move of the Transform above it and a resized screen.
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
  };
  for (const Change& c : changes) {
    c.apply(*this);
    h.Step();
    EXPECT_EQ(corner->screenRect(), c.corner) << "after " << c.what;
  }
}

}  // namespace
}  // namespace uitest
