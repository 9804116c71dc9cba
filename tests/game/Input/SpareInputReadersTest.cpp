// The spare input readers: drags in inches, swipes as a velocity (the press window, the distance
// threshold, a screen of unknown density) and the joystick's direction.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "game/Input/DragController.h"
#include "game/Input/SwipeController.h"
#include "tests/game/GameTest.h"

namespace {

using engine::Input;
using engine::Vector2;
using Game::DragController;
using Game::SwipeController;

class SpareInput : public GameTest::Fixture {
 protected:
  void PlaceSwipe() {
    Build(
        R"({"name": "Swipe", "components": [{"type": "SwipeController", "fields": {"_inputConfig": "TestInputConfig"}}]})");
  }
  std::vector<Vector2> swipes;
  GameTest::Listen<Vector2> listen{SwipeController::Swiped, [this](Vector2 v) { swipes.push_back(v); }};
};

// Each density in a runtime of its own: the device service belongs to the runtime.
TEST(SpareInputDrag, ADragStepIsThePointersMovementInInchesAtLeast92DotsPerInch) {
  for (float dpi : {0.0f, 50.0f, 184.0f}) {
    SCOPED_TRACE(dpi);
    engine::testing::Harness run;
    engine::Device::Get().SetScreenDpi(dpi);
    auto* drag = run.Create("Drag")->AddComponent<DragController>();
    std::vector<Vector2> heard;
    drag->Dragged.Join([&](Vector2 v) { heard.push_back(v); });
    engine::PointerEvent event;
    event.delta = {184, -46};
    drag->OnDrag(event);
    const float used = dpi < 92 ? 92 : dpi;
    EXPECT_EQ(drag->GetCurrentDrag(), (Vector2{184 / used, -46 / used}));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(run.CountLog(engine::LogLevel::Info, "Drag detected!("), 1);
  }
}

// 10 inches a second on a screen that reports no density (92 dpi) against a threshold of 0.6
// inch (55.2 px, between two frames' movement): one swipe, in the first frame past it (the
// fourth, 61.3 px), at about 920 pixels a second.
TEST_F(SpareInput, ASteadyFastMoveIsReportedOnceWhenItPassesTheThreshold) {
  PlaceSwipe();
  const float pixelsPerFrame = 10 * 92 * engine::testing::Harness::kFrame;
  Vector2 at{100, 500};
  Input::InjectPointerDown(at);
  h.Step();
  int reportedAtFrame = -1;
  for (int frame = 1; frame <= 10; ++frame) {
    at.x += pixelsPerFrame;
    Input::InjectPointerMove(at);
    h.Step();
    if (reportedAtFrame < 0 && !swipes.empty()) reportedAtFrame = frame;
  }
  Input::InjectPointerUp(at);
  h.Step();
  ASSERT_EQ(swipes.size(), 1u);
  EXPECT_EQ(reportedAtFrame, 4);
  EXPECT_NEAR(swipes[0].x, 920, 1);
  EXPECT_NEAR(swipes[0].y, 0, 1e-3);
  EXPECT_EQ(h.CountLog(engine::LogLevel::Info, "Swipe detected! ("), 1);
}

TEST_F(SpareInput, APressHeldLongerThanTheSwipeTimeOrMovedInItsOwnFrameReportsNothing) {
  PlaceSwipe();
  Input::InjectPointerDown({100, 500});
  h.StepSeconds(0.5f);  // longer than maxTime (0.3 s)
  Input::InjectPointerMove({400, 500});
  h.Step();
  Input::InjectPointerUp({400, 500});
  h.Step();
  // A press and a long move within one frame: no time has passed, so no velocity.
  Input::InjectPointerDown({100, 500});
  Input::InjectPointerMove({400, 500});
  h.Step();
  EXPECT_TRUE(swipes.empty());
}

}  // namespace
