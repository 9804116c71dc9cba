/*
 * Opens a headless backend at a chosen size, attaches it to the render system and steps three
 * frames holding a camera, a text label and an injected pointer press. The backend counts
 * presented frames and draw commands but draws no pixels, so a screenshot fails with a logged
 * error.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldText.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

TEST(HeadlessBackend, RunsFramesOfTheRequestedScreenWithInjectedInput) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Error, "the headless backend draws no pixels");
  HeadlessBackend backend;
  BackendOptions options;
  options.width = 720;
  options.height = 1280;
  ASSERT_TRUE(backend.Open(options));
  EXPECT_EQ(Screen::width(), 720);
  EXPECT_EQ(Screen::height(), 1280);
  EXPECT_EQ(Screen::dpi(), 0);
  RenderSystem::Get().SetBackend(&backend);

  h.Create("Camera")->AddComponent<Camera>();
  h.Create("Label")->AddComponent<WorldText>()->text = "hello";
  Input::InjectPointerDown({100, 200});
  h.Step(3);
  EXPECT_EQ(backend.framesPresented(), 3);
  EXPECT_EQ(backend.lastCommandCount(), 1u);
  EXPECT_TRUE(Input::pointerHeld());  // injected samples reach the frame with no platform events
  EXPECT_EQ(RenderSystem::Get().drawList().width, 720);

  EXPECT_FALSE(backend.SaveScreenshot("never.png"));
  EXPECT_EQ(h.errors("draws no pixels"), 1);
  // The backend is declared after the harness and so is destroyed before it; detaching it here
  // keeps the render system from holding a pointer to a dead object.
  RenderSystem::Get().SetBackend(nullptr);
}
