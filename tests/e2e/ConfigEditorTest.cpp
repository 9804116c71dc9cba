// The developer's config editor scene as a developer uses it: rows for the listed assets, text
// typed into the rows through pointer and key events changes the test ball's speed and target,
// and the ball comes to rest on its new target. A screenshot shows the window and the ball.
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/ConfigEditor/ConfigEditField.h"
#include "game/ConfigEditor/ConfigEditWindow.h"
#include "game/ConfigEditor/ConfigEditorTestBall.h"
#include "game/ConfigEditor/TestConfig.h"
#include "tests/e2e/Screenshot.h"

namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

class ConfigEditorScene : public ::testing::Test {
 protected:
  void Open() {
    h.UseContent(GQ_CONTENT_DIR);
    ASSERT_NE(h.LoadScene("ConfigEditor", true), nullptr) << h.LogText();
    h.Step(2);
    ball = engine::FindFirstObjectByType<Game::ConfigEditorTestBall>();
    ASSERT_NE(ball, nullptr);
    config = engine::Assets::Get<Game::TestConfig>("TestConfig");
  }

  // The input of the first row that edits `field`.
  engine::InputField* InputOf(const std::string& field) {
    auto* window = engine::FindFirstObjectByType<Game::ConfigEditWindow>();
    if (!window) {
      ADD_FAILURE() << "no config edit window";
      return nullptr;
    }
    for (auto* row : window->GetComponentsInChildren<Game::ConfigEditField>()) {
      if (row->fieldInfo() && row->fieldInfo()->name == field) return row->GetComponentInChildren<engine::InputField>();
    }
    ADD_FAILURE() << "no row edits " << field;
    return nullptr;
  }

  // Taps the field, clears it with backspaces, types `text` and submits, as at a keyboard.
  void Type(const std::string& field, const std::string& text) {
    engine::InputField* input = InputOf(field);
    ASSERT_NE(input, nullptr);
    const engine::Rect r = input->GetComponent<engine::RectTransform>()->screenRect();
    const Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    Input::InjectPointerDown(centre);
    h.Step();
    Input::InjectPointerUp(centre);
    h.Step();
    ASSERT_TRUE(input->isFocused()) << field;
    for (size_t i = input->text().size(); i > 0; --i) Input::InjectKey(engine::TextKey::Backspace);
    h.Step();
    Input::InjectText(text);
    h.Step();
    Input::InjectKey(engine::TextKey::Submit);
    h.Step();
  }

  float Distance() const { return (config->targetPosition - ball->transform()->position()).magnitude(); }

  engine::testing::Harness h;
  Game::ConfigEditorTestBall* ball = nullptr;
  Game::TestConfig* config = nullptr;
};

TEST_F(ConfigEditorScene, TypedSpeedAndTargetMoveTheBallWhichComesToRestOnTheTarget) {
  h.ExpectLog(engine::LogLevel::Error,
              "ConfigEditField 'targetPosition': '( 1,5 ; -3 )' is not a vector: '5;-3' is not a number; the field is "
              "unchanged");
  Open();
  Type("moveSpeed", "6");
  EXPECT_EQ(config->moveSpeed, 6);
  Type("targetPosition", "( 1,5 ; -3 )");  // not a vector: refused and logged
  EXPECT_EQ(h.errors("targetPosition"), 1) << h.LogText();
  h.ClearLog();
  Type("targetPosition", "(1.5, -3)");
  EXPECT_EQ(config->targetPosition, (Vector3{1.5f, -3, 0}));

  float last = Distance();
  for (int frame = 0; frame < 240; ++frame) {
    h.Step();
    ASSERT_LE(Distance(), last) << "frame " << frame << ": the ball swings back";
    last = Distance();
  }
  EXPECT_LT(last, 0.1f);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(ConfigEditorScene, AScreenshotShowsTheRowsOfTheListedAssetsAndTheBall) {
  e2e::OffscreenScreen screen;
  ASSERT_TRUE(screen.opened());
  Open();
  const e2e::Image shot = screen.Shoot("config_editor.png");
  ASSERT_TRUE(shot) << h.LogText();
  // An input row is drawn light where its input stands, the window dark behind the rows, the
  // ball blue where it is.
  const engine::Rect input = InputOf("moveSpeed")->GetComponent<engine::RectTransform>()->screenRect();
  const e2e::Rgb field = e2e::PixelAt(shot.get(), {input.x + input.width - 8, input.y + input.height / 2});
  EXPECT_EQ(field, (e2e::Rgb{0xF2, 0xF2, 0xF2}));
  const Vector3 b = engine::Camera::main()->WorldToScreenPoint(ball->transform()->position());
  EXPECT_EQ(e2e::PixelAt(shot.get(), {b.x, b.y}), (e2e::Rgb{0x3F, 0xA7, 0xF5}));
  EXPECT_GT(e2e::ColourCount(shot.get(), 8), 6u) << "text, rows and the window";
}

}  // namespace
