/*
 * Derives the target graphic's tint from whether the control may interact and whether a press is
 * held. Press, release and disabling update `pressed_` and tint at once; LateUpdate tints again
 * because the public fields can change without a call into this class.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::Describe(Fields<Selectable> f) {
  f.Add("interactable", &Selectable::interactable);
  f.Add("targetGraphic", &Selectable::targetGraphic);
  f.Add("normalColor", &Selectable::normalColor);
  f.Add("pressedColor", &Selectable::pressedColor);
  f.Add("disabledColor", &Selectable::disabledColor);
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  ApplyTint();
}

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*gameObject());
}

void Selectable::OnPointerPress(const PointerEvent&) {
  // A press that lands while not interactable is not remembered, so becoming interactable under a
  // held pointer does not show `pressedColor`.
  pressed_ = IsInteractable();
  ApplyTint();
}

void Selectable::OnPointerRelease(const PointerEvent&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::OnDisable() {
  pressed_ = false;
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  g->SetTint(!IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor);
}

}  // namespace engine
