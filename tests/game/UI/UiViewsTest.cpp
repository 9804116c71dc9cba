// World-space labels kept upright, and the custom mouse pointer.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/UI/Views/CustomMousePointer.h"
#include "tests/game/GameTest.h"

namespace {

class UiViewsTest : public GameTest::Fixture {};

// With the parent at 40 degrees, a plain child would read 40 as well. The second turn, to -75,
// shows that the label is set upright again as the parent moves and not just once at the start.
TEST_F(UiViewsTest, AFaceFrontLabelStaysUprightUnderATurningParent) {
  engine::GameObject* parent = Build(R"({"name": "Enemy", "rotation": [0, 0, 40], "children": [
    {"name": "Label", "position": [1, 0, 0], "components": [{"type": "WorldSpaceUIFaceFront"}]}]})");
  h.Step();
  engine::Transform* label = parent->transform()->Find("Label");
  EXPECT_NEAR(label->eulerAngles().z, 0, 1e-3f);
  parent->transform()->SetEulerAngles({0, 0, -75});
  h.Step();
  EXPECT_NEAR(label->eulerAngles().z, 0, 1e-3f);
}

TEST_F(UiViewsTest, ThePointerFollowsTheMouseShrinksWhilePressedAndItsLayerDrawsLast) {
  engine::GameObject* canvas = Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "PointerLayer", "components": [{"type": "RectTransform"}], "children": [
      {"name": "Pointer", "components": [{"type": "RectTransform"},
        {"type": "CustomMousePointer", "fields": {"upScale": 1, "downScale": 0.5, "scaleSpeed": 6}}]}]},
    {"name": "Panel", "components": [{"type": "RectTransform"}]}]})");
  engine::Transform* layer = canvas->transform()->Find("PointerLayer");
  engine::Transform* pointer = layer->Find("Pointer");
  engine::Input::InjectPointerMove({300, 420});
  h.Step();
  // The layer is first of the canvas's two children in the JSON, at index 0. Index 1 means it was
  // moved behind Panel in the order, so it is drawn over it.
  EXPECT_EQ(layer->GetSiblingIndex(), 1);
  EXPECT_NEAR(pointer->position().x, 300, 1e-3f);
  EXPECT_NEAR(pointer->position().y, 420, 1e-3f);
  EXPECT_FLOAT_EQ(pointer->localScale().x, 1);

  engine::Input::InjectPointerDown({310, 400});
  h.Step();
  // From 1 towards 0.5 the gap is 0.5, and a tenth of it is 0.05, so the first pressed frame gives
  // 0.95.
  EXPECT_NEAR(pointer->localScale().x, 1 - 0.5f * 0.1f, 1e-4f);  // a tenth of the way per frame
  // The scale covers a share of the remaining gap per frame and so slows down near its goal, which
  // is why the check allows 1e-3 instead of asking for exactly 0.5.
  h.StepSeconds(1);
  EXPECT_NEAR(pointer->localScale().x, 0.5f, 1e-3f);
  engine::Input::InjectPointerUp({310, 400});
  h.StepSeconds(1);
  EXPECT_NEAR(pointer->localScale().x, 1, 1e-3f);
}

// The pointer is a root object here, so there is no layer above it to move to the end. It must
// skip that without logging an error and still follow the mouse.
TEST_F(UiViewsTest, APointerWithoutAGrandparentStillFollows) {
  engine::GameObject* pointer = Build(R"({"name": "Pointer", "components": [{"type": "CustomMousePointer"}]})");
  engine::Input::InjectPointerMove({12, 34});
  h.Step(2);
  EXPECT_NEAR(pointer->transform()->position().x, 12, 1e-3f);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
