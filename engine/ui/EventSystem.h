#pragma once
// engine::EventSystem — routes pointer input to UI objects and answers whether a pointer is over
// the UI. A runtime service; the UI system calls ProcessFrame in the input phase of every frame,
// so UI callbacks run before the frame's Update.
//
// Ray casts: the target under a screen point is the topmost graphic (UiSystem::Raycast): the last
// in draw order that has raycastTarget, has no CanvasGroup above it with blocksRaycasts off, lies
// inside the viewport of any scroll view around it, and contains the point. Alpha plays no part:
// a blocking group at alpha 0 still catches the pointer.
//
// Routing, per pointer, for each of the frame's samples in order (handler classes in
// PointerHandlers.h; "the X receiver" is the first object from the target up its ancestors with
// an active, enabled X handler):
// - press: editing of the focused input field ends unless the press is on it (or below it); the
//   press receiver gets OnPointerPress; the tap and drag receivers are remembered.
// - move while pressed: once the pointer is `dragThreshold` pixels or more from where the press
//   began, the drag receiver (if any) gets OnDragStart then OnDrag; later moves give OnDrag. Each
//   event's `delta` is the movement since the pointer's previous sample. When a drag starts on an
//   object other than the press receiver, that receiver gets OnPointerRelease at once and no tap
//   follows (a scroll view dragged from a button does not click it).
// - release: a release at another position first counts as a move there; then the press
//   receiver gets OnPointerRelease, the tap receiver gets OnPointerTap when the release is over
//   the same tap receiver, and a running drag gets OnDragEnd.
// Receivers destroyed or deactivated in between are skipped. Handlers that throw are logged and
// the routing goes on.
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/input/Input.h"

#include <vector>

namespace engine {

class GameObject;
class InputField;

class EventSystem {
 public:
  static EventSystem& Get();

  // True when the pointer (-1 the mouse, >= 0 a finger) is at a known position with a ray cast
  // target under it (see above), measured now. A finger that is not touching is over nothing.
  static bool IsPointerOverUI(int pointerId = kMousePointer);
  // The object of the topmost ray cast target under a screen point, or null.
  static GameObject* RaycastTarget(Vector2 screen);

  // Screen pixels a pressed pointer must move before a drag starts.
  float dragThreshold = 10;

  // The input field being edited, or null. Focusing another field ends the current edit.
  InputField* focused() const { return focused_.get(); }
  void SetFocus(InputField* field);

  // Routes the frame's pointer samples (Input::frameSamples()).
  void ProcessFrame();

 private:
  struct Pointer {
    int id = kMousePointer;
    bool down = false;
    bool dragging = false;
    bool tapAllowed = false;
    Vector2 pressPosition, lastPosition;
    Ref<GameObject> press, tap, drag;
  };

  Pointer& PointerFor(int id);
  void Press(Pointer& p, Vector2 position);
  void Move(Pointer& p, Vector2 position);
  void Release(Pointer& p, Vector2 position);

  std::vector<Pointer> pointers_;
  Ref<InputField> focused_;
};

}  // namespace engine
