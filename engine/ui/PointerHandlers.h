#pragma once
// The pointer callbacks of UI objects. A component receives a callback by deriving from the
// matching handler class; the event system (EventSystem.h) finds the receiver by starting at the
// topmost raycast target under the pointer and walking up to the first object that has an
// active, enabled component of that kind, and calls every such component of that object, in
// component order, each inside the engine's callback boundary.
#include "engine/core/Vector.h"

namespace engine {

struct PointerEvent {
  int pointerId = -1;     // -1 the mouse, >= 0 a finger
  Vector2 position;       // screen pixels, where the pointer is now
  Vector2 delta;          // screen pixels moved since the pointer's previous sample
  Vector2 pressPosition;  // where the press began
};

// The pointer went down over the object.
class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerPress(const PointerEvent& event) = 0;
};

// The pointer that went down over the object came up (wherever it is now), or its press was
// taken over by a drag of another object.
class ReleaseHandler {
 public:
  virtual ~ReleaseHandler() = default;
  virtual void OnPointerRelease(const PointerEvent& event) = 0;
};

// Press and release over the same object, with no drag of another object in between.
class TapHandler {
 public:
  virtual ~TapHandler() = default;
  virtual void OnPointerTap(const PointerEvent& event) = 0;
};

// A pressed pointer moved past the drag threshold: the drag begins (OnDrag follows at once with
// the same sample), continues with every further move, and ends at the release.
class DragStartHandler {
 public:
  virtual ~DragStartHandler() = default;
  virtual void OnDragStart(const PointerEvent& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEvent& event) = 0;
};

class DragEndHandler {
 public:
  virtual ~DragEndHandler() = default;
  virtual void OnDragEnd(const PointerEvent& event) = 0;
};

}  // namespace engine
