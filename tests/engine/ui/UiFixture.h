#pragma once
// A canvas on a screen of the reference size (one canvas unit per pixel), helpers to place
// UI boxes by their canvas rectangle, and pointer gestures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using engine::Vector2;

class UiFixture : public ::testing::Test {
 public:  // the helpers are also handed to table entries
  UiFixture() {
    engine::Screen::SetSize(1080, 1920);
    canvas = h.Create("Canvas")->AddComponent<engine::Canvas>();
  }

  // An object whose rectangle is `r` in its parent's rectangle (lower-left anchored).
  engine::RectTransform* Box(const char* name, engine::Rect r, engine::GameObject* parent = nullptr) {
    engine::GameObject* o = h.Create(name, (parent ? parent : canvas->gameObject())->transform());
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(r.size());
    rt->SetAnchoredPosition(r.min());
    return rt;
  }
  // A box with a plain Image (a ray cast target).
  engine::Image* Panel(const char* name, engine::Rect r, engine::GameObject* parent = nullptr) {
    return Box(name, r, parent)->gameObject()->AddComponent<engine::Image>();
  }

  void Tap(Vector2 p) {
    engine::Input::InjectPointerDown(p);
    engine::Input::InjectPointerUp(p);
    h.Step();
  }

  const engine::DrawList& Drawn() { return engine::RenderSystem::Get().drawList(); }

  engine::testing::Harness h;
  engine::Canvas* canvas = nullptr;
};

// Records every pointer callback it gets as "<object>:<callback>".
class PointerRecorder : public engine::Behaviour,
                        public engine::PressHandler,
                        public engine::ReleaseHandler,
                        public engine::TapHandler,
                        public engine::DragStartHandler,
                        public engine::DragHandler,
                        public engine::DragEndHandler {
 public:
  std::vector<std::string>* log = nullptr;
  std::vector<Vector2> dragDeltas;

  void OnPointerPress(const engine::PointerEvent&) override { Note("press"); }
  void OnPointerRelease(const engine::PointerEvent&) override { Note("release"); }
  void OnPointerTap(const engine::PointerEvent&) override { Note("tap"); }
  void OnDragStart(const engine::PointerEvent& e) override {
    Note("dragStart");
    dragDeltas.push_back(e.delta);
  }
  void OnDrag(const engine::PointerEvent& e) override {
    Note("drag");
    dragDeltas.push_back(e.delta);
  }
  void OnDragEnd(const engine::PointerEvent&) override { Note("dragEnd"); }

 private:
  void Note(const char* what) {
    if (log) log->push_back(name() + ":" + what);
  }
};

}  // namespace uitest
