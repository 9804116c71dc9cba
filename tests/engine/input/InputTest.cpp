// The primary pointer, touches and text entry as a frame sees them after injection.
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Input;
using engine::Vector2;
using engine::testing::Harness;

// Injects mouse, touch and text samples and checks what Input reports once Harness::Step has run a
// frame over them. Injected samples wait for the next Step; press and release flags, text and keys
// then last that one frame, while the held state and the position carry over. The pointer scripts
// are tables of frames run by one parameterized test; the cases after them cover dropped samples,
// lookup by id, late injection and text.
struct Frame {
  std::function<void()> inject;  // samples for this frame
  bool held, pressed, released;
  Vector2 position;
  int touches;
  int firstFinger;  // -1 when no touch
};

// One parameter of the test: its frames run in order on one Harness, so each frame starts from the
// state the previous one left. GoogleTest takes the name into the test's name, so it must be
// unique and without spaces.
struct Script {
  const char* name;
  std::vector<Frame> frames;
};

class PrimaryPointer : public ::testing::TestWithParam<Script> {};

TEST_P(PrimaryPointer, FlagsPositionAndTouchesPerFrame) {
  Harness h;
  int index = 0;
  for (const Frame& f : GetParam().frames) {
    SCOPED_TRACE("frame " + std::to_string(index++));
    // A null inject is a frame without new samples; it shows that the flags drop while position
    // and held state stay.
    if (f.inject) f.inject();
    h.Step();
    EXPECT_EQ(Input::pointerHeld(), f.held);
    EXPECT_EQ(Input::pointerPressedThisFrame(), f.pressed);
    EXPECT_EQ(Input::pointerReleasedThisFrame(), f.released);
    EXPECT_EQ(Input::pointerPosition(), f.position);
    EXPECT_EQ(Input::touchCount(), f.touches);
    if (f.touches > 0) {
      EXPECT_EQ(Input::GetTouch(0).fingerId, f.firstFinger);
    }
  }
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning), 0) << h.LogText();
}

const Script kScripts[] = {
    {"MouseClickOverFrames",
     {{[] {
         Input::InjectPointerMove({5, 5});
       },
       false,
       false,
       false,
       {5, 5},
       0,
       -1},
      {[] {
         Input::InjectPointerDown({10, 20});
       },
       true,
       true,
       false,
       {10, 20},
       0,
       -1},
      {nullptr, true, false, false, {10, 20}, 0, -1},
      {[] {
         Input::InjectPointerMove({30, 40});
       },
       true,
       false,
       false,
       {30, 40},
       0,
       -1},
      {[] {
         // The release brings its own position, so the frame reports {35, 45} and not the last
         // move's {30, 40}.
         Input::InjectPointerUp({35, 45});
       },
       false,
       false,
       true,
       {35, 45},
       0,
       -1},
      {nullptr, false, false, false, {35, 45}, 0, -1}}},
    {"PressAndReleaseInOneFrame",
     {{[] {
         // Both samples fall into one frame: pressed and released are both set, yet held is false
         // because it tells the state at the end of the frame.
         Input::InjectPointerDown({1, 2});
         Input::InjectPointerUp({3, 4});
       },
       false,
       true,
       true,
       {3, 4},
       0,
       -1},
      {nullptr, false, false, false, {3, 4}, 0, -1}}},
    {"SecondFingerNeitherPressesNorReleases",
     {{[] {
         Input::InjectTouchDown(7, {100, 100});
       },
       true,
       true,
       false,
       {100, 100},
       1,
       7},
      {[] {
         // Finger 3 lands second, so GetTouch(0) stays finger 7: touches are in order of landing,
         // not of id.
         Input::InjectTouchDown(3, {200, 200});
       },
       true,
       false,
       false,
       {100, 100},
       2,
       7},
      {[] {
         Input::InjectTouchMove(3, {210, 210});
       },
       true,
       false,
       false,
       {100, 100},
       2,
       7},
      // The first finger lifts: the other one becomes the first touch and the primary pointer.
      {[] {
         Input::InjectTouchUp(7, {110, 110});
       },
       true,
       false,
       false,
       {210, 210},
       1,
       3},
      {[] {
         // Only the last finger to lift releases the pointer; by then touchCount is already 0, and
         // the position is where it lifted.
         Input::InjectTouchUp(3, {220, 220});
       },
       false,
       false,
       true,
       {220, 220},
       0,
       -1}}},
    {"TouchWinsOverTheMouseWhileDown",
     {{[] {
         Input::InjectPointerMove({1, 1});
       },
       false,
       false,
       false,
       {1, 1},
       0,
       -1},
      {[] {
         Input::InjectTouchDown(0, {50, 60});
       },
       true,
       true,
       false,
       {50, 60},
       1,
       0},
      {[] {
         // The mouse sample is accepted without a warning but does not move the pointer while
         // finger 0 is down.
         Input::InjectPointerMove({2, 2});
       },
       true,
       false,
       false,
       {50, 60},
       1,
       0}}},
};

INSTANTIATE_TEST_SUITE_P(Input, PrimaryPointer, ::testing::ValuesIn(kScripts),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(InputSamples, InconsistentSamplesAreDroppedWithAWarning) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Warning, "pointer id -5 is not a pointer");
  h.ExpectLog(engine::LogLevel::Warning, "mouse released while not down");
  h.ExpectLog(engine::LogLevel::Warning, "move of finger 4, which is not down");
  // This one belongs to the second batch below, so the count after the first Step is 3.
  h.ExpectLog(engine::LogLevel::Warning, "mouse pressed while already down");
  Input::InjectPointerUp({1, 1});        // mouse not down
  Input::InjectTouchMove(4, {2, 2});     // finger not down
  Input::InjectPointerDown({3, 3}, -5);  // not a pointer id
  h.Step();
  EXPECT_FALSE(Input::pointerReleasedThisFrame());
  EXPECT_TRUE(Input::frameSamples().empty());
  EXPECT_EQ(h.CountLog(engine::LogLevel::Warning), 3) << h.LogText();

  Input::InjectPointerDown({5, 5});
  Input::InjectPointerDown({6, 6});  // again while down: a move
  h.Step();
  ASSERT_EQ(Input::frameSamples().size(), 2u);
  EXPECT_EQ(Input::frameSamples()[1].kind, engine::PointerSampleKind::Move);
  EXPECT_EQ(Input::pointerPosition(), (Vector2{6, 6}));
}

TEST(InputSamples, PointerPositionsById) {
  Harness h;
  Vector2 p;
  // No mouse sample has come yet, so there is no position to give.
  EXPECT_FALSE(Input::TryGetPointerPosition(engine::kMousePointer, p));
  Input::InjectPointerMove({4, 4});
  Input::InjectTouchDown(2, {8, 8});
  h.Step();
  ASSERT_TRUE(Input::TryGetPointerPosition(engine::kMousePointer, p));
  EXPECT_EQ(p, (Vector2{4, 4}));
  EXPECT_FALSE(Input::IsPointerDown(engine::kMousePointer));
  EXPECT_TRUE(Input::IsPointerDown(2));
  Input::InjectTouchUp(2, {9, 9});
  h.Step();
  ASSERT_TRUE(Input::TryGetPointerPosition(2, p)) << "known in the frame it lifted";
  EXPECT_EQ(p, (Vector2{9, 9}));
  h.Step();
  EXPECT_FALSE(Input::TryGetPointerPosition(2, p));
}

// Injects from inside a frame: the sample belongs to the next frame.
class LateInjector : public engine::Behaviour {
 public:
  // One entry per Update, so the size also tells which frame it is.
  std::vector<bool> pressedSeen;

 protected:
  void Update() override {
    pressedSeen.push_back(Input::pointerPressedThisFrame());
    // Size 1 means the first frame: the press is injected once, after this frame's flag was read,
    // and shows up in the second.
    if (pressedSeen.size() == 1) Input::InjectPointerDown({1, 1});
  }
};

TEST(InputSamples, SamplesInjectedDuringAFrameBelongToTheNext) {
  Harness h;
  auto* probe = h.Create("probe")->AddComponent<LateInjector>();
  h.Step(3);
  EXPECT_EQ(probe->pressedSeen, (std::vector<bool>{false, true, false}));
}

TEST(InputText, TextAndKeysLastOneFrame) {
  Harness h;
  // The two pieces are joined in order of injection into one frameText; keys come in a list of
  // their own.
  Input::InjectText("xin ");
  Input::InjectText("chào");
  Input::InjectKey(engine::TextKey::Backspace);
  Input::InjectKey(engine::TextKey::Submit);
  h.Step();
  EXPECT_EQ(Input::frameText(), "xin chào");
  EXPECT_EQ(Input::frameKeys(), (std::vector<engine::TextKey>{engine::TextKey::Backspace, engine::TextKey::Submit}));
  h.Step();
  EXPECT_TRUE(Input::frameText().empty());
  EXPECT_TRUE(Input::frameKeys().empty());
}

}  // namespace
