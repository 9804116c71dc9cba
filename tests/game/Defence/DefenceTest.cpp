/*
 * Checks the defence value on its own, then the shield that shows it. Setting the value raises an
 * event with the floored result; the shield answers by changing its text, showing or hiding its
 * picture and animating the picture's scale. Text and visibility are checked straight after a set,
 * while the animations need the harness to step frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Defence/Defence.h"
#include "tests/game/GameTest.h"

namespace {

using Game::Defence;

// Short steps, so that sampling once a frame comes close to the true peak of an animation.
constexpr float kFrame = 1.0f / 100.0f;

TEST(DefenceTest, TheDefenceFloorsAtZeroAndReportsEverySet) {
  engine::testing::Harness h;
  auto* defence = h.Create("Fighter")->AddComponent<Defence>();
  std::vector<int> heard;
  engine::testing::Listen<int> l(defence->DefenceChanged, [&](int v) { heard.push_back(v); });
  defence->SetCurrentDefence(-2);
  defence->SetCurrentDefence(4);
  defence->SetCurrentDefence(4);
  // -2 is reported as 0, and the second 4 is reported although nothing changed.
  EXPECT_EQ(heard, (std::vector<int>{0, 4, 4}));
  EXPECT_EQ(defence->currentDefence(), 4);
}

// Builds a fighter with the Defence on its root and the shield deeper in its canvas. The shield's
// fields name only its label and picture.
class DefenceShieldTest : public GameTest::Fixture {
 protected:
  DefenceShieldTest() {
    engine::GameObject* fighter = Build(R"({"name": "Fighter", "components": [{"type": "Defence"}], "children": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Shield", "components": [{"type": "RectTransform"},
          {"type": "DefenceShield", "fields": {"_text": {"object": "label"}, "_view": {"object": "picture"}}}],
         "children": [
          {"name": "Picture", "id": "picture", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
          {"name": "Label", "id": "label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]})");
    defence = fighter->GetComponent<Defence>();
    // The true includes inactive objects: at a defence of 0 the picture is hidden, and a plain
    // search could miss it.
    picture = fighter->GetComponentInChildren<engine::Image>(true)->gameObject();
    label = fighter->GetComponentInChildren<engine::Text>(true);
  }
  float Scale() const { return picture->transform()->localScale().x; }
  // The largest scale seen over `seconds`.
  float PeakOver(float seconds) {
    // Starts from the present scale, so a peak reached before the first step counts as well.
    float peak = Scale();
    for (float t = 0; t < seconds; t += kFrame) {
      h.Step(1, kFrame);
      peak = std::max(peak, Scale());
    }
    return peak;
  }

  Defence* defence = nullptr;
  engine::GameObject* picture = nullptr;
  engine::Text* label = nullptr;
};

TEST_F(DefenceShieldTest, TheShieldPopsInFromNothingPunchesOnChangesAndHidesAtZero) {
  EXPECT_FALSE(picture->activeSelf());  // 0 when enabled: hidden
  EXPECT_EQ(label->text, "0");

  defence->SetCurrentDefence(5);
  EXPECT_TRUE(picture->activeSelf());
  EXPECT_EQ(label->text, "5");
  EXPECT_EQ(Scale(), 0.0f);         // comes up from scale 0 ...
  EXPECT_GT(PeakOver(0.5f), 1.0f);  // ... overshooting (OutBack) ...
  EXPECT_FLOAT_EQ(Scale(), 1.0f);   // ... to 1

  defence->SetCurrentDefence(8);
  EXPECT_EQ(label->text, "8");
  // The peak is 1 + 0.2 = 1.2; the tolerance covers a peak that falls between two frames.
  EXPECT_NEAR(PeakOver(0.5f), 1.2f, 0.05f);  // a punch of 0.2 ...
  EXPECT_FLOAT_EQ(Scale(), 1.0f);            // ... back to 1

  defence->SetCurrentDefence(0);
  EXPECT_FALSE(picture->activeSelf());
  EXPECT_EQ(label->text, "0");
}

TEST_F(DefenceShieldTest, ANewValueCompletesTheRunningAnimationFirst) {
  defence->SetCurrentDefence(5);
  // 0.05 seconds in, so the picture has not reached its full scale yet.
  h.Step(5, kFrame);  // mid pop-in
  defence->SetCurrentDefence(6);
  // No frame has run since the new value was set, so the jump to 1 happened inside the set itself.
  EXPECT_FLOAT_EQ(Scale(), 1.0f);  // the pop-in was completed; the punch starts from 1
  h.StepSeconds(0.6f, kFrame);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

}  // namespace
