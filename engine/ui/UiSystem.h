#pragma once
// engine::UiSystem — the runtime service behind screen-space UI: it keeps the enabled canvases,
// lays them out, lists their graphics in draw order, and hooks the UI into the frame.
//
// Each frame:
// - in FramePhase::Input, after engine::Input has taken up the frame's samples, the event system
//   routes them (EventSystem.h);
// - in the render phase, as a draw submitter of the render system, every root canvas is laid out
//   and its active, enabled graphics submit screen commands (layer = the canvas's sortingOrder),
//   canvas by canvas in draw order, objects in hierarchy order. Graphics at an effective alpha of
//   0 submit nothing. A frame whose draw list waits for a reader (RenderSystem.h) is still laid
//   out in the render phase, so placements never depend on whether anyone draws.
// Made on first use (a canvas makes it when enabled).
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Canvas;
class GameObject;
class RenderSystem;

// A graphic as the canvas sees it this frame.
struct UiElement {
  Graphic* graphic = nullptr;
  UiDrawState state;
  bool blocksRaycasts = true;  // no CanvasGroup above turns ray casts off
};

class UiSystem {
 public:
  UiSystem();
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  static UiSystem& Get();

  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);
  // The active, enabled root canvases in draw order: sortingOrder, then the order enabled. The
  // list is valid until the next call.
  const std::vector<Canvas*>& canvases();

  // Lays out every canvas and lists the graphics in draw order, bottom first. The list is valid
  // until the next call.
  const std::vector<UiElement>& Refresh();

  // The topmost graphic under the screen point that takes ray casts (raycastTarget, no group
  // above with blocksRaycasts off, inside the viewport of any scroll view around it); null when
  // none. Lays out first.
  Graphic* Raycast(Vector2 screen);

  // Adds every canvas's draw commands.
  void Submit(DrawList& list);

 private:
  void Collect(Canvas& canvas, UiDrawState state);
  // The render phase's layout when the draw list did not already do it this frame.
  void LayOutFrame();

  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> ordered_;  // canvases()
  std::vector<UiElement> elements_;
  std::vector<UiElement> states_;  // scratch: per tree entry, the state below it
  RenderSystem* render_ = nullptr;
  int submitter_ = 0;
};

}  // namespace engine
