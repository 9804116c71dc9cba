#pragma once
// engine::Button — a control that raises `onClick` when tapped: pressed and released over it
// (EventSystem.h), while it is interactable (Selectable.h). A button that is not interactable,
// or under a CanvasGroup with interactable off, raises nothing.
//
// Listeners are called inside the engine's callback boundary: one that throws is logged and
// ends that click only.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public TapHandler {
 public:
  Event<> onClick;

  void OnPointerTap(const PointerEvent& event) override;

  static void Describe(Fields<Button> f) { Selectable::Describe(f); }
};

}  // namespace engine
