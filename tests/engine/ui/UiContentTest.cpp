// UI components read from the content object format: every field by name, enums by name,
// references between the objects of one file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "UiFixture.h"

#include "engine/data/ObjectReader.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TweenAnimation.h"
#include "engine/ui/UiParticles.h"

namespace uitest {
namespace {

// Loads a menu of widgets from JSON text, places it and reads the fields back from the live
// components; two smaller tests cover a bad enum name and colliders read without any object tree.
// LoadObjectTree turns the text into a tree that is not yet live, and GameObject::Place takes it
// over and returns the root. References go by "id", not by "name": the button points at the
// component "bar", and the scroll view at the object "content", which is declared further down
// than the reference. A Harness is created first in each test and collects the logged errors.
constexpr const char* kTree = R"({
  "name": "Menu",
  "components": [{"type": "Canvas", "fields": {"matchWidthOrHeight": 1, "sortingOrder": 2}},
                 {"type": "CanvasGroup", "fields": {"alpha": 0.5, "blocksRaycasts": false}}],
  "children": [
    {"name": "Bar", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                           "anchoredPosition": [0, -10], "sizeDelta": [-20, 40]}},
      {"type": "Image", "id": "bar", "fields": {"type": "SlicedFilled", "fillMethod": "Vertical", "fillAmount": 0.3,
                                                "fillOrigin": 1, "color": "#FF000080",
                                                "sliceBorder": {"left": 4, "right": 4, "top": 2, "bottom": 2}}},
      {"type": "Button", "fields": {"targetGraphic": {"component": "bar"}, "interactable": false}},
      {"type": "TweenAnimation", "fields": {"kind": "FillAmount", "to": [1, 0, 0], "ease": "OutBack",
                                            "loops": -1, "loopType": "Yoyo", "playOnEnable": false}}]},
    {"name": "List", "id": "list", "components": [
      {"type": "RectTransform"},
      {"type": "ScrollRect", "fields": {"content": {"object": "content"}}},
      {"type": "VerticalLayoutGroup", "fields": {"spacing": 8, "childAlignment": "MiddleCenter",
                                                 "padding": {"top": 3}, "fitToChildren": true}}],
     "children": [{"name": "Content", "id": "content", "components": [{"type": "RectTransform"}]}]},
    {"name": "Label", "components": [
      {"type": "Text", "fields": {"text": "Ngày 1", "fontSize": 52, "alignment": {"horizontal": "Left", "vertical": "Top"},
                                  "wrap": false, "raycastTarget": false}}]},
    {"name": "Check", "components": [{"type": "Toggle", "fields": {"isOn": true}}]},
    {"name": "Field", "components": [{"type": "InputField", "fields": {"text": "abc"}}]},
    {"name": "Stick", "components": [{"type": "Joystick", "fields": {"deadZone": 0.1}}]},
    {"name": "Sparks", "components": [{"type": "UiParticles", "fields": {"shape": "Star", "burstCount": 3}}]}
  ]
})";

TEST(UiContent, EveryWidgetLoadsItsFields) {
  engine::testing::Harness h;
  auto tree = engine::LoadObjectTree(kTree, "menu.json");
  // Stops the test here on a null tree, since the rest would work through a null root.
  ASSERT_TRUE(tree);
  // A tree comes back even when a field could not be read, as the unknown enum test shows, so the
  // error count has to be checked separately.
  EXPECT_EQ(h.errors(), 0) << h.LogText();
  // Ownership passes to Place and tree is empty afterwards; from here on everything is reached
  // through menu.
  engine::GameObject* menu = engine::GameObject::Place(std::move(tree), nullptr);

  auto* canvas = menu->GetComponent<engine::Canvas>();
  EXPECT_EQ(canvas->matchWidthOrHeight, 1);
  EXPECT_EQ(canvas->sortingOrder, 2);
  EXPECT_FALSE(menu->GetComponent<engine::CanvasGroup>()->blocksRaycasts);

  // Lookup by type is unambiguous because kTree lists each widget type searched for here once.
  // RectTransform occurs several times, so the bar's is taken from its image instead.
  auto* bar = menu->GetComponentInChildren<engine::Image>();
  auto* rt = bar->rectTransform();
  // The bar is stretched along its parent's top edge: under a parent 1080 wide, a sizeDelta of
  // (-20, 40) makes it 1060 x 40, and the pivot at its top puts it 10 below that edge.
  EXPECT_EQ(rt->anchorMax(), (Vector2{1, 1}));
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{0, -10}));
  EXPECT_EQ(rt->sizeDelta(), (Vector2{-20, 40}));
  EXPECT_EQ(bar->type, engine::ImageType::SlicedFilled);
  EXPECT_EQ(bar->fillMethod, engine::FillMethod::Vertical);
  // Stays at the loaded value because the TweenAnimation on the same object, whose kind is
  // FillAmount, has playOnEnable false. 0.3 has no exact binary form, hence the float comparison.
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.3f);
  // The file gives 2 for the top and 4 for left and right, so a mix-up with either of those sides
  // would show.
  EXPECT_EQ(bar->sliceBorder.top, 2);
  auto* button = menu->GetComponentInChildren<engine::Button>();
  // Compares pointers: the reference must resolve to this very image and not to a copy.
  EXPECT_EQ(button->targetGraphic.get(), bar);
  EXPECT_FALSE(button->interactable);
  auto* anim = menu->GetComponentInChildren<engine::TweenAnimation>();
  EXPECT_EQ(anim->ease, engine::Ease::OutBack);
  EXPECT_EQ(anim->loopType, engine::LoopType::Yoyo);

  auto* scroll = menu->GetComponentInChildren<engine::ScrollRect>();
  // The id is "content" and the name "Content", so reading the name shows that the id led to the
  // right object.
  EXPECT_EQ(scroll->content->name(), "Content");
  auto* group = menu->GetComponentInChildren<engine::VerticalLayoutGroup>();
  EXPECT_EQ(group->childAlignment, engine::ChildAlignment::MiddleCenter);
  EXPECT_EQ(group->padding.top, 3);

  auto* label = menu->GetComponentInChildren<engine::Text>();
  // The text holds a letter outside ASCII, which must come through the JSON parser unchanged.
  EXPECT_EQ(label->text, "Ngày 1");
  EXPECT_EQ(label->alignment.horizontal, engine::HAlign::Left);
  EXPECT_FALSE(label->raycastTarget);
  EXPECT_TRUE(menu->GetComponentInChildren<engine::Toggle>()->isOn());
  EXPECT_EQ(menu->GetComponentInChildren<engine::InputField>()->text(), "abc");
  EXPECT_FLOAT_EQ(menu->GetComponentInChildren<engine::Joystick>()->deadZone, 0.1f);
  // No Step has run since Place, so the burst of 3 was emitted while the object was being enabled.
  EXPECT_EQ(menu->GetComponentInChildren<engine::UiParticles>()->particleCount(), 3) << "played on enable";
}

// One bad value does not reject the file: the error is logged and the tree is still returned.
TEST(UiContent, AnUnknownEnumNameIsAnErrorWithItsPath) {
  engine::testing::Harness h;
  h.ExpectLog(engine::LogLevel::Error, "fillMethod: unknown name 'Diagonal'");
  auto tree = engine::LoadObjectTree(R"({"components": [{"type": "Image", "fields": {"fillMethod": "Diagonal"}}]})",
                                     "bad.json");
  ASSERT_TRUE(tree);
  // The logged path names the file and then the way down to the value: the first component (index
  // 0), its fields, then fillMethod.
  EXPECT_EQ(h.errors("bad.json: /components/0/fields/fillMethod"), 1) << h.LogText();
}

TEST(UiContent, CollidersDescribeTheirShapes) {
  engine::testing::Harness h;
  // The name given here stands for the file the values come from; the context also counts the
  // errors of both reads below.
  engine::ReadContext context("gem.json");
  // A plain local with no GameObject: the field list fills it in directly, without LoadObjectTree
  // or Place.
  engine::CircleCollider2D circle;
  engine::FieldList::Of<engine::CircleCollider2D>().Read(
      &circle, nlohmann::json::parse(R"({"offset": [0, 0.5], "radius": 0.4})"), context);
  engine::BoxCollider2D box;
  engine::FieldList::Of<engine::BoxCollider2D>().Read(&box, nlohmann::json::parse(R"({"size": [2, 1]})"), context);
  EXPECT_EQ(context.errors(), 0) << h.LogText();
  // 0.5 is exact in binary, so the offset can be compared with ==; 0.4 is not, so the radius gets
  // a tolerance.
  EXPECT_EQ(circle.offset, (Vector2{0, 0.5f}));
  EXPECT_FLOAT_EQ(circle.radius, 0.4f);
  EXPECT_EQ(box.size, (Vector2{2, 1}));
}

}  // namespace
}  // namespace uitest
