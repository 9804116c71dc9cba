/*
 * Turns a press or drag position into a stick direction and moves the handle to match. Follow does
 * the geometry and Set stores the result; release and disabling both call Set with zeros, so no
 * deflection is left behind.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(engine::Joystick);

namespace engine {

void Joystick::Describe(Fields<Joystick> f) {
  f.Add("handle", &Joystick::handle);
  f.Add("handleRange", &Joystick::handleRange);
  f.Add("deadZone", &Joystick::deadZone);
}

void Joystick::OnPointerPress(const PointerEvent& event) { Follow(event.position); }
void Joystick::OnDrag(const PointerEvent& event) { Follow(event.position); }
void Joystick::OnPointerRelease(const PointerEvent&) { Set({}, 0); }
void Joystick::OnDisable() { Set({}, 0); }

void Joystick::Follow(Vector2 screen) {
  RectTransform* area = GetComponent<RectTransform>();
  Vector2 local;
  if (!area || !area->ScreenPointToLocal(screen, local)) return;
  Rect r = area->rect();
  float radius = std::min(r.width, r.height) * 0.5f;
  if (radius <= 0) return;
  Vector2 v = (local - r.center()) / radius;
  if (v.magnitude() > 1) v = v.normalized();
  // With radius 50 and a dead zone of 0.2, an offset of 5 reads 0.1 and becomes zero. Longer
  // offsets are not rescaled.
  if (v.magnitude() < deadZone) v = {};
  Set(v, radius);
}

void Joystick::Set(Vector2 direction, float radius) {
  direction_ = direction;
  if (RectTransform* h = handle.get()) h->SetAnchoredPosition(direction * radius * handleRange);
}

}  // namespace engine
