#pragma once
// engine::Input — the pointer, touch and text-entry state of the current frame.
//
// Screen convention: positions are screen pixels with the origin at the bottom-left corner of the
// screen and y growing upwards (the convention of engine/render's DrawList and Camera). Backends
// convert from their own row order before injecting.
//
// Pointers: the mouse has pointer id -1 (kMousePointer); each finger has its own id >= 0, as the
// platform numbers them. The *primary pointer* is the mouse button or the first touch:
// - pointerHeld(): the mouse button is down or at least one finger touches;
// - pointerPressedThisFrame(): the mouse button went down, or a finger touched while no other
//   finger did, during this frame's input;
// - pointerReleasedThisFrame(): the mouse button went up, or the last finger lifted, this frame;
// - pointerPosition(): where the first touch is while one touches, else where the primary pointer
//   was last reported (a release keeps its position; a mouse move without a press counts).
// A press and its release in the same frame report both flags, and pointerHeld() is false.
//
// Injection (backends every frame, tests directly): Inject* calls queue samples; the runtime's
// input phase (the first phase of Runtime::Step) applies everything queued since the previous
// frame, in order, and that is what the frame reads. Samples injected during a frame belong to the
// next one. Inconsistent samples (a press of a pointer already down, a release or finger move of a
// pointer that is not down, a pointer id below -1) are logged as warnings and dropped; a press of
// a pointer already down counts as a move.
//
// Text entry: text typed and editing keys pressed since the previous frame, readable during the
// frame (the UI's focused input field consumes them).
//
// Frames: a frame whose input phase applied samples, text or keys, or that ends with the pointer
// held, keeps the runtime awake for the next one (Runtime::KeepAwake).
//
// The state is a service of the current runtime: a fresh runtime starts with nothing pressed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

constexpr int kMousePointer = -1;

enum class PointerSampleKind { Down, Move, Up };

// One reported change of a pointer, in the order it happened.
struct PointerSample {
  PointerSampleKind kind = PointerSampleKind::Move;
  int pointerId = kMousePointer;
  Vector2 position;  // screen pixels
};

struct Touch {
  int fingerId = 0;
  Vector2 position;  // screen pixels
};

// Editing keys for text entry.
enum class TextKey { Backspace, Submit, Cancel };

class Input {
 public:
  // Primary pointer -----------------------------------------------------------------------------
  static bool pointerHeld();
  static bool pointerPressedThisFrame();
  static bool pointerReleasedThisFrame();
  static Vector2 pointerPosition();

  // Touches: the fingers down after this frame's input, in the order they touched. -----------
  static int touchCount();
  // The touch at `index` (0 is the first finger down); out of range logs an error and returns a
  // touch with finger id -1 at the primary pointer's position.
  static Touch GetTouch(int index);

  // Any pointer by id -----------------------------------------------------------------------------
  // True while that pointer is down (the mouse button, or the finger touching).
  static bool IsPointerDown(int pointerId);
  // The pointer's last position: the mouse once it has been reported at all, a finger while it
  // touches (and in the frame it lifted). False, with `out` untouched, otherwise.
  static bool TryGetPointerPosition(int pointerId, Vector2& out);
  // This frame's samples of every pointer, in the order they were injected.
  static const std::vector<PointerSample>& frameSamples();

  // Text entry --------------------------------------------------------------------------------
  // UTF-8 text typed since the previous frame (empty when none).
  static const std::string& frameText();
  // Editing keys pressed since the previous frame, in order.
  static const std::vector<TextKey>& frameKeys();

  // Injection: queued for the next frame's input phase ------------------------------------------
  static void InjectPointerDown(Vector2 position, int pointerId = kMousePointer);
  static void InjectPointerMove(Vector2 position, int pointerId = kMousePointer);
  static void InjectPointerUp(Vector2 position, int pointerId = kMousePointer);
  // A touch is a pointer with a finger id >= 0; these name that for readers of the call site.
  static void InjectTouchDown(int fingerId, Vector2 position) { InjectPointerDown(position, fingerId); }
  static void InjectTouchMove(int fingerId, Vector2 position) { InjectPointerMove(position, fingerId); }
  static void InjectTouchUp(int fingerId, Vector2 position) { InjectPointerUp(position, fingerId); }
  static void InjectText(std::string_view utf8);
  static void InjectKey(TextKey key);
};

}  // namespace engine
