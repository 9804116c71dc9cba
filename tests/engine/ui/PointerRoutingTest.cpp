// Which UI object the pointer reaches: blocking groups, interactable flags, the over-UI test and
// the press / tap / drag sequence.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::EventSystem;
using engine::Input;
using engine::Rect;

// Places buttons and panels on a canvas, injects mouse and finger input at chosen points, and
// checks who answers through click counts, logged handler calls and IsPointerOverUI. Injected
// events are examined after a Step, which runs the frame that routes them. MakeButton's buttons
// share one click counter in the fixture, while a PointerRecorder writes into a log that belongs
// to the test. Where siblings overlap, the one created later is in front, so the order of creation
// is part of a test's set-up.
class Routing : public UiFixture {
 protected:
  // A button in the middle of the screen that counts its clicks.
  Button* MakeButton(const char* name, Rect r, engine::GameObject* parent = nullptr) {
    auto* image = Panel(name, r, parent);
    auto* button = image->gameObject()->AddComponent<Button>();
    // Captures the fixture, so clicks adds up over every button a test makes; a test that reuses
    // the counter has to reset it.
    button->onClick.Join([this] { ++clicks; });
    return button;
  }
  int clicks = 0;
};

// The blocker is created after the button and covers the whole 1080 x 1920 screen, so it takes the
// tap until blocksRaycasts is cleared. Alpha 0 and interactable = false each leave it blocking.
TEST_F(Routing, BlockingGroupStopsPressesBelowEvenAtAlphaZero) {
  MakeButton("button", {400, 900, 280, 120});
  auto* blocker = Panel("blocker", {0, 0, 1080, 1920});
  auto* group = blocker->gameObject()->AddComponent<CanvasGroup>();
  group->alpha = 0;
  const Vector2 onButton{500, 950};

  Tap(onButton);
  EXPECT_EQ(clicks, 0);
  Input::InjectPointerMove(onButton);
  h.Step();
  EXPECT_TRUE(EventSystem::IsPointerOverUI(engine::kMousePointer));
  ASSERT_EQ(Drawn().size(), 1u) << "the button is drawn, the invisible blocker is not";
  // One command is left in the draw list; its alpha above 0 shows that it is the button's and not
  // the blocker's.
  EXPECT_GT(Drawn().commands()[0].color.a, 0);

  group->interactable = false;  // still blocks: interactable is not about ray casts
  Tap(onButton);
  EXPECT_EQ(clicks, 0);

  group->blocksRaycasts = false;
  Tap(onButton);
  EXPECT_EQ(clicks, 1);
}

// Each way of disabling a button must both stop the click and show the disabled tint. Every case
// builds its own panel and button, so no state is carried from one to the next.
TEST_F(Routing, ButtonsThatAreNotInteractableGetNoClick) {
  struct Case {
    const char* name;
    void (*disable)(Button&, CanvasGroup&);
  };
  // The lambdas capture nothing, which is what lets them convert to the plain function pointer in
  // Case.
  const Case cases[] = {
      {"button not interactable", [](Button& b, CanvasGroup&) { b.interactable = false; }},
      {"group above not interactable", [](Button&, CanvasGroup& g) { g.interactable = false; }},
      {"button component disabled", [](Button& b, CanvasGroup&) { b.SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* panel = Box("panel", {0, 0, 1080, 1920});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    Button* button = MakeButton("button", {100, 100, 200, 100}, panel->gameObject());
    c.disable(*button, *group);
    clicks = 0;
    Tap({150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->targetGraphic->tint(), button->disabledColor);

    // The same button clicks once the cause is undone.
    button->interactable = true;
    // All three causes are undone whichever one the case set, so the second tap needs no knowledge
    // of the case.
    group->interactable = true;
    button->SetEnabled(true);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    // Destroy takes effect at the end of a frame; the Step clears the old panel away before the
    // next case builds one in the same place.
    engine::Object::Destroy(panel->gameObject());
    h.Step();
  }
}

TEST_F(Routing, OverUiAgreesWithWhereThePressGoes) {
  std::vector<std::string> log;
  // Hands the graphic back so that a flag can be set in the same statement. The recorders keep a
  // pointer to the local log, which therefore has to outlive every Step that can deliver an event.
  auto record = [&](engine::Graphic* g) {
    g->gameObject()->AddComponent<PointerRecorder>()->log = &log;
    return g;
  };
  record(Panel("back", {0, 0, 500, 500}));
  record(Panel("front", {100, 100, 200, 200}));  // over "back"
  record(Panel("seeThrough", {300, 300, 100, 100}))->raycastTarget = false;
  auto* ghost = record(Panel("ghost", {600, 0, 200, 200}));  // under a non-blocking group
  ghost->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  auto* hidden = record(Panel("hidden", {600, 600, 200, 200}));
  hidden->gameObject()->SetActive(false);
  auto* label = Panel("withChild", {0, 1000, 400, 100});
  label->gameObject()->AddComponent<PointerRecorder>()->log = &log;
  // Covers (10, 1010) to (60, 1060) on screen, so the point (20, 1020) hits this image first and
  // the press climbs to "withChild".
  Panel("childImage", {10, 10, 50, 50}, label->gameObject());  // no handler: the press goes up
  auto* scroll = Box("scroll", {600, 1000, 400, 200});
  // The viewport spans y 1000 to 1200. Content starts 300 below it, at 700, so the item at its
  // foot spans 700 to 800 and is clipped out of reach.
  scroll->gameObject()->AddComponent<engine::ScrollRect>()->content =
      Box("content", {0, -300, 400, 800}, scroll->gameObject());
  record(Panel("item", {0, 0, 400, 100}, scroll->GetComponent<engine::ScrollRect>()->content->gameObject()));

  struct Point {
    Vector2 at;
    const char* receiver;  // "" when over nothing
  };
  const Point points[] = {
      {{150, 150}, "front"}, {{50, 50}, "back"}, {{350, 350}, "back"},  // seeThrough lets it pass
      {{700, 100}, ""},      {{700, 700}, ""},   {{20, 1020}, "withChild"},
      {{650, 750}, ""},   // the scroll view's item, but below its viewport
      {{650, 1050}, ""},  // inside the viewport, above the item: content has no graphic
      {{900, 1800}, ""},
  };
  for (const Point& p : points) {
    SCOPED_TRACE(::testing::Message() << "at (" << p.at.x << ", " << p.at.y << ")");
    log.clear();
    Input::InjectPointerMove(p.at);
    Input::InjectPointerDown(p.at);
    h.Step();
    // Read while the button is still held, between the press and the release, so it describes the
    // same moment as the logged press.
    bool over = EventSystem::IsPointerOverUI(engine::kMousePointer);
    Input::InjectPointerUp(p.at);
    h.Step();
    if (*p.receiver) {
      EXPECT_TRUE(over);
      ASSERT_FALSE(log.empty());
      EXPECT_EQ(log.front(), std::string(p.receiver) + ":press");
    } else {
      EXPECT_FALSE(over);
      // The message is evaluated only if the check fails, and then the log has an entry, so
      // front() is valid here.
      EXPECT_TRUE(log.empty()) << log.front();
    }
  }
  // The item comes into view when the content scrolls.
  scroll->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(0);
  // At normalized position 0 the content's bottom meets the viewport's: the item moves from y 700
  // to 1000, and the point (650, 1050), empty in the loop above, now lies on it.
  log.clear();
  Tap({650, 1050});
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "item:press");
}

TEST_F(Routing, FingersAreTestedByTheirOwnPosition) {
  Panel("panel", {0, 0, 100, 100});
  Input::InjectTouchDown(3, {50, 50});
  Input::InjectTouchDown(4, {500, 500});
  h.Step();
  EXPECT_TRUE(EventSystem::IsPointerOverUI(3));
  EXPECT_FALSE(EventSystem::IsPointerOverUI(4));
  EXPECT_FALSE(EventSystem::IsPointerOverUI(engine::kMousePointer)) << "the mouse was never seen";
}

// The move from 105 to 120 crosses the threshold and gives both a dragStart and a drag, each with
// a delta of 15: it is measured from the last position, not from the press at 100. Two moves
// injected in one frame stay separate steps, (15, 0) and (0, 30).
TEST_F(Routing, DragReportsEachMoveAsADelta) {
  std::vector<std::string> log;
  auto* rec = Panel("pad", {0, 0, 1000, 1000})->gameObject()->AddComponent<PointerRecorder>();
  rec->log = &log;
  Input::InjectPointerDown({100, 100});
  h.Step();
  Input::InjectPointerMove({105, 100});  // under the drag threshold (10 px)
  h.Step();
  EXPECT_TRUE(rec->dragDeltas.empty());
  Input::InjectPointerMove({120, 100});
  Input::InjectPointerMove({120, 130});
  h.Step();
  Input::InjectPointerUp({125, 130});  // the release moved too: one last drag step
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"pad:press", "pad:dragStart", "pad:drag", "pad:drag", "pad:drag",
                                           "pad:release", "pad:tap", "pad:dragEnd"}));
  EXPECT_EQ(rec->dragDeltas, (std::vector<Vector2>{{15, 0}, {15, 0}, {0, 30}, {5, 0}}));
}

TEST_F(Routing, ADragTakenByAScrollViewCancelsTheButtonsClick) {
  auto* scroll = Panel("scroll", {0, 0, 1080, 600})->gameObject()->AddComponent<engine::ScrollRect>();
  // Content spans y -600 to 600, which puts the button, 900 up inside it, at 300 to 500 on screen,
  // under the press at 350.
  scroll->content = Box("content", {0, -600, 1080, 1200}, scroll->gameObject());
  Button* button = MakeButton("button", {0, 900, 500, 200}, scroll->content->gameObject());
  Input::InjectPointerDown({100, 350});
  h.Step();
  EXPECT_TRUE(button->isPressed());
  Input::InjectPointerMove({100, 450});
  h.Step();
  EXPECT_FALSE(button->isPressed()) << "the drag took the press over";
  Input::InjectPointerUp({100, 450});
  h.Step();
  EXPECT_EQ(clicks, 0);
  // The pointer rose 100 pixels, so the content's lower edge went from -600 to -500 and the button
  // now spans 400 to 600. The tap below at y 450 therefore still hits it.
  EXPECT_FLOAT_EQ(scroll->content->screenRect().y, -500);

  Tap({100, 450});  // a tap without a drag clicks
  EXPECT_EQ(clicks, 1);
}

// The press lands on the button and the release outside it; a click needs both on the button.
TEST_F(Routing, ReleasingAwayFromTheButtonDoesNotClick) {
  MakeButton("button", {0, 0, 100, 100});
  Input::InjectPointerDown({50, 50});
  h.Step();
  Input::InjectPointerUp({500, 500});
  h.Step();
  EXPECT_EQ(clicks, 0);
}

TEST_F(Routing, AThrowingClickHandlerIsLoggedAndOthersStillRun) {
  h.ExpectLog(engine::LogLevel::Error, "onClick of engine::Button 'button': std::runtime_error: bad config");
  Button* button = MakeButton("button", {0, 0, 100, 100});
  button->onClick.Join([] { throw std::runtime_error("bad config"); });
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(h.errors("bad config"), 1) << h.LogText();
  // The handler throws on this tap as well, yet the count still rises: an exception does not
  // detach the handlers or leave the button stuck.
  Tap({50, 50});
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace uitest
