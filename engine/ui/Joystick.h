#pragma once
// engine::Joystick — an on-screen stick: a press inside its RectTransform's area and the drag
// that follows set `direction()`, the pointer's offset from the area's centre divided by the
// area's radius (half its smaller side), clamped to length 1; the release sets it back to zero.
//
// - Offsets shorter than `deadZone` (a fraction of the radius) read as zero.
// - `handle`, when set, is moved (anchored position, so it should be anchored at the area's
//   centre) to direction * radius * `handleRange`, and back to the centre on release.
// - The area needs a raycast target graphic (an Image) to catch the pointer; drags move the stick
//   once they pass the event system's drag threshold.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/data/FieldKinds.h"
#include "engine/data/Fields.h"
#include "engine/data/ReferenceField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Joystick : public Behaviour, public PressHandler, public DragHandler, public ReleaseHandler {
 public:
  Ref<RectTransform> handle;
  float handleRange = 1;
  float deadZone = 0;

  Vector2 direction() const { return direction_; }

  void OnPointerPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerRelease(const PointerEvent& event) override;

  static void Describe(Fields<Joystick> f);

 protected:
  void OnDisable() override;

 private:
  void Follow(Vector2 screen);
  void Set(Vector2 direction, float radius);

  Vector2 direction_;
};

}  // namespace engine
