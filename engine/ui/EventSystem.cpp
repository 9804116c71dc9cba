/*
 * Turns the frame's pointer samples into press, drag, release and tap calls, keeping one Pointer
 * record per id between samples. Press climbs from the object under the pointer to find the
 * receivers and stores them; Move and Release deliver to those stored objects even when the
 * pointer has left them. Send makes the calls through Guarded. Starting a drag can end the press
 * early and rule out the tap. A press outside the focused input field also takes its focus away.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

template <typename H>
bool HasHandler(const GameObject& object) {
  for (auto& c : object.components()) {
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
  }
  return false;
}

// The first object from `start` up its ancestors with an active, enabled H handler.
template <typename H>
GameObject* Receiver(GameObject* start) {
  for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent()) {
    if (HasHandler<H>(*t->gameObject())) return t->gameObject();
  }
  return nullptr;
}

// Calls `call` on every active, enabled H handler of `target`, each inside the callback boundary.
// The handlers are listed first: a handler may add or remove components.
template <typename H, typename Call>
void Send(const Ref<GameObject>& target, const char* what, Call call) {
  GameObject* object = target.get();
  if (!object || !object->activeInHierarchy()) return;
  std::vector<Ref<Component>> handlers;
  for (auto& c : object->components()) {
    if (dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
  }
  for (auto& ref : handlers) {
    Component* c = ref.get();
    // Checked again just before the call, since an earlier handler in the list may have destroyed
    // or disabled this one.
    if (!c || !c->isActiveAndEnabled()) continue;
    H* h = dynamic_cast<H*>(c);
    Guarded(what, c, [&] { call(*h); });
  }
}

GameObject* TargetAt(Vector2 screen) {
  Graphic* g = UiSystem::Get().Raycast(screen);
  return g ? g->gameObject() : nullptr;
}

}  // namespace

EventSystem& EventSystem::Get() { return Runtime::Get().Service<EventSystem>(); }

bool EventSystem::IsPointerOverUI(int pointerId) {
  Vector2 position;
  if (!Input::TryGetPointerPosition(pointerId, position)) return false;
  return TargetAt(position) != nullptr;
}

GameObject* EventSystem::RaycastTarget(Vector2 screen) { return TargetAt(screen); }

void EventSystem::SetFocus(InputField* field) {
  if (focused_.get() == field) return;
  Ref<InputField> previous = focused_;
  // Changed before EndEdit and BeginEdit run, so code they call that asks for the focus or sets it
  // sees the new field.
  focused_ = field;
  if (previous) previous->EndEdit();
  if (field) field->BeginEdit();
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
  for (Pointer& p : pointers_) {
    if (p.id == id) return p;
  }
  // Growing the vector can move the records, so a reference returned earlier must not be used
  // after a new id is added.
  pointers_.push_back({});
  pointers_.back().id = id;
  return pointers_.back();
}

void EventSystem::ProcessFrame() {
  const std::vector<PointerSample> samples = Input::frameSamples();
  for (const PointerSample& s : samples) {
    Pointer& p = PointerFor(s.pointerId);
    switch (s.kind) {
      case PointerSampleKind::Down: Press(p, s.position); break;
      case PointerSampleKind::Move: Move(p, s.position); break;
      case PointerSampleKind::Up:
        Release(p, s.position);
        // Finger ids are reused by the platform; a lifted finger keeps no state.
        if (s.pointerId != kMousePointer)
          std::erase_if(pointers_, [&](const Pointer& q) { return q.id == s.pointerId; });
        break;
    }
  }
}

void EventSystem::Press(Pointer& p, Vector2 position) {
  GameObject* target = TargetAt(position);
  if (InputField* field = focused_.get()) {
    if (!target || !target->transform()->IsChildOf(field->transform())) SetFocus(nullptr);
  }
  p.down = true;
  p.dragging = false;
  p.tapAllowed = true;
  p.pressPosition = p.lastPosition = position;
  // The three receivers are looked up separately and may differ: a child can take the press and
  // tap while an ancestor takes the drag.
  p.press = Receiver<PressHandler>(target);
  p.tap = Receiver<TapHandler>(target);
  p.drag = Receiver<DragHandler>(target);
  PointerEvent event{p.id, position, {}, position};
  Send<PressHandler>(p.press, "OnPointerPress", [&](PressHandler& h) { h.OnPointerPress(event); });
}

void EventSystem::Move(Pointer& p, Vector2 position) {
  Vector2 delta = position - p.lastPosition;
  // Updated even while the pointer is up, so the next delta is measured from here.
  p.lastPosition = position;
  if (!p.down) return;
  PointerEvent event{p.id, position, delta, p.pressPosition};
  // The distance is measured from the press, not the last sample: with a threshold of 10, an
  // offset of (6, 8) starts a drag. Without a drag receiver the tap stays possible however far the
  // pointer goes.
  if (!p.dragging && p.drag && (position - p.pressPosition).magnitude() >= dragThreshold) {
    p.dragging = true;
    // An object that receives both drag and tap can still be tapped after a drag.
    if (!(p.drag == p.tap)) p.tapAllowed = false;
    if (p.press && !(p.press == p.drag)) {
      Ref<GameObject> pressed = p.press;
      // Cleared before sending, so Release does not deliver a second OnPointerRelease to the same
      // object.
      p.press.Reset();
      Send<ReleaseHandler>(pressed, "OnPointerRelease", [&](ReleaseHandler& h) { h.OnPointerRelease(event); });
    }
    Send<DragStartHandler>(p.drag, "OnDragStart", [&](DragStartHandler& h) { h.OnDragStart(event); });
  }
  // The move that starts a drag sends OnDragStart and then OnDrag, both with the same delta.
  if (p.dragging) Send<DragHandler>(p.drag, "OnDrag", [&](DragHandler& h) { h.OnDrag(event); });
}

void EventSystem::Release(Pointer& p, Vector2 position) {
  if (!p.down) {
    p.lastPosition = position;
    return;
  }
  // Any remaining distance is handled as a move first, so a press and lift with no sample between
  // them can still become a drag. The events below therefore carry a zero delta.
  if (position != p.lastPosition) Move(p, position);
  GameObject* target = TargetAt(position);
  // The state is copied out and the record reset before any handler runs, so the calls below do
  // not depend on the record.
  Ref<GameObject> press = p.press, tap = p.tap, drag = p.drag;
  bool dragging = p.dragging, tapAllowed = p.tapAllowed;
  Vector2 pressPosition = p.pressPosition;
  p.down = p.dragging = p.tapAllowed = false;
  p.press.Reset();
  p.tap.Reset();
  p.drag.Reset();

  PointerEvent event{p.id, position, {}, pressPosition};
  Send<ReleaseHandler>(press, "OnPointerRelease", [&](ReleaseHandler& h) { h.OnPointerRelease(event); });
  // The tap counts only if the lift resolves to the same receiver as the press. Lifting over
  // another child of that object still qualifies.
  if (tapAllowed && tap && Receiver<TapHandler>(target) == tap.get()) {
    Send<TapHandler>(tap, "OnPointerTap", [&](TapHandler& h) { h.OnPointerTap(event); });
  }
  if (dragging) Send<DragEndHandler>(drag, "OnDragEnd", [&](DragEndHandler& h) { h.OnDragEnd(event); });
}

}  // namespace engine
