// Toggles, input fields, the joystick and the scroll view's normalised position.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace uitest {
namespace {

using engine::Input;
using engine::TextKey;

class Controls : public UiFixture {};

TEST_F(Controls, ToggleRaisesOnlyOnARealChange) {
  auto* image = Panel("toggle", {0, 0, 100, 100});
  auto* check = Panel("check", {10, 10, 80, 80}, image->gameObject());
  auto* toggle = image->gameObject()->AddComponent<engine::Toggle>();
  // This graphic's enabled state follows the toggle's value, with or without a notification.
  toggle->graphic = check;
  std::vector<bool> raised;
  toggle->onValueChanged.Join([&](bool on) { raised.push_back(on); });

  toggle->SetIsOn(false);  // already off
  EXPECT_TRUE(raised.empty());
  toggle->SetIsOn(true);
  toggle->SetIsOn(true);
  EXPECT_EQ(raised, (std::vector<bool>{true}));
  EXPECT_TRUE(check->enabled());
  // The value and the check mark change, but nothing is added to raised.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(raised.size(), 1u);
  EXPECT_FALSE(check->enabled());

  Tap({50, 50});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(raised, (std::vector<bool>{true, true}));
  // A tap would now switch the toggle off, so staying on shows that it was ignored.
  toggle->interactable = false;
  Tap({50, 50});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(raised.size(), 2u);
}

class Editing : public UiFixture {
 protected:
  Editing() {
    auto* image = Panel("field", {0, 0, 400, 100});
    field = image->gameObject()->AddComponent<engine::InputField>();
    field->textComponent =
        Box("label", {0, 0, 400, 100}, image->gameObject())->gameObject()->AddComponent<engine::Text>();
    field->onEndEdit.Join([this](const std::string& text) { ended.push_back(text); });
    // A press target outside the field, which covers y 0 to 100.
    Panel("elsewhere", {0, 500, 400, 100});
  }
  // Text and keys are injected before a single step, so both belong to the same frame.
  void Type(std::string_view text, std::vector<TextKey> keys = {}) {
    Input::InjectText(text);
    for (TextKey k : keys) Input::InjectKey(k);
    h.Step();
  }
  engine::InputField* field = nullptr;
  std::vector<std::string> ended;
};

TEST_F(Editing, TypedTextEndsWithTheFinalTextOnce) {
  Type("ignored");  // not focused yet
  Tap({10, 10});
  ASSERT_TRUE(field->isFocused());
  Type("Bà ");
  // The field holds "Bà x" before the keys act; the two backspaces take the x and the space.
  Type("x", {TextKey::Backspace, TextKey::Backspace});  // a frame's text comes before its keys
  EXPECT_EQ(field->text(), "Bà");
  // The à is two bytes in UTF-8, so removing a single byte would leave a broken character behind.
  Type("", {TextKey::Backspace});
  EXPECT_EQ(field->text(), "B") << "one backspace takes a whole code point";
  EXPECT_TRUE(ended.empty());
  // The text is added before Submit ends the edit, so the listener gets "Ben" and not "B".
  Type("en", {TextKey::Submit});
  EXPECT_EQ(ended, (std::vector<std::string>{"Ben"}));
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->textComponent->text, "Ben");
  // The field has lost focus, so this text is dropped.
  Type("more");
  EXPECT_EQ(field->text(), "Ben");
}

TEST_F(Editing, EditingEndsOnCancelAndOnAPressElsewhere) {
  field->SetText("start");
  field->ActivateInputField();
  // Cancel discards the "!!" typed in the same frame, and the listener still gets one call, with
  // the text from before the edit.
  Type("!!", {TextKey::Cancel});
  EXPECT_EQ(ended, (std::vector<std::string>{"start"}));

  Tap({10, 10});
  Type("?");
  // Unlike Cancel, a press elsewhere keeps what was typed, so "start?" is reported.
  Tap({10, 510});  // on another graphic
  EXPECT_EQ(ended, (std::vector<std::string>{"start", "start?"}));

  Tap({10, 10});
  Tap({10, 10});  // a press on the field itself keeps editing
  EXPECT_TRUE(field->isFocused());
  // The second tap on the field reported nothing, so the third entry comes from this deactivation.
  field->gameObject()->SetActive(false);
  EXPECT_EQ(ended.size(), 3u) << "deactivating the field ends its edit";
}

TEST_F(Controls, JoystickDirectionIsClampedAndResets) {
  auto* area = Panel("stick", {100, 100, 200, 200});  // centre (200, 200), radius 100
  auto* handle = Box("handle", {0, 0, 40, 40}, area->gameObject());
  // With anchors and pivot at the middle, the handle's anchored position is its offset from the
  // stick's centre.
  handle->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  handle->SetPivot({0.5f, 0.5f});
  handle->SetAnchoredPosition({0, 0});
  auto* stick = area->gameObject()->AddComponent<engine::Joystick>();
  stick->handle = handle;

  // 50 to the right of the centre with a radius of 100 gives 0.5.
  Input::InjectPointerDown({250, 200});
  h.Step();
  EXPECT_EQ(stick->direction(), (Vector2{0.5f, 0}));
  // The offset (0, 300) is cut to length 1, and the handle stops on the rim at 100 instead of
  // following the pointer.
  Input::InjectPointerMove({200, 500});  // far beyond the rim
  h.Step();
  EXPECT_FLOAT_EQ(stick->direction().x, 0);
  EXPECT_FLOAT_EQ(stick->direction().y, 1);
  EXPECT_EQ(handle->anchoredPosition(), (Vector2{0, 100}));
  Input::InjectPointerUp({200, 500});
  h.Step();
  EXPECT_EQ(stick->direction(), (Vector2{0, 0}));
  EXPECT_EQ(handle->anchoredPosition(), (Vector2{0, 0}));
}

TEST_F(Controls, ScrollPositionMapsTheContentRange) {
  h.ExpectLog(engine::LogLevel::Error, "normalised position NaN refused");
  auto* view = Panel("view", {0, 0, 400, 400});
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  // Content of 1000 in a view of 400 leaves 600 to scroll; the normalised position is a fraction
  // of that.
  auto* content = Box("content", {0, 0, 400, 1000}, view->gameObject());
  content->SetAnchors({0, 1}, {0, 1});  // hangs from the view's top
  content->SetPivot({0, 1});
  content->SetAnchoredPosition({0, 0});
  scroll->content = content;

  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "top edges meet";
  // 0 is the bottom: the content moves up by 600, and its lower edge goes from 400 - 1000 = -600
  // to 0.
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content->screenRect().y, 0);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
  // Half of the range: -600 + 300 = -300.
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content->screenRect().y, -300);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
  // Values out of range are clamped, so 7 acts as 1.
  scroll->SetVerticalNormalizedPosition(7);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  scroll->SetVerticalNormalizedPosition(std::nanf(""));
  EXPECT_EQ(h.errors("NaN"), 1);

  // Dragging down past the top stops at the range's end.
  Input::InjectPointerDown({200, 200});
  Input::InjectPointerMove({200, 100});
  Input::InjectPointerUp({200, 100});
  h.Step();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  Input::InjectPointerDown({200, 100});
  // Dragging up by 150 moves the content 150 of its 600 away from the top: 1 - 150 / 600 = 0.75.
  Input::InjectPointerMove({200, 250});
  Input::InjectPointerUp({200, 250});
  h.Step();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.75f);
}

}  // namespace
}  // namespace uitest
