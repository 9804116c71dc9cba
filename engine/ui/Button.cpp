/*
 * Forwards a tap to the click listeners only if the button is still interactable at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/core/Guard.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(engine::Button);

namespace engine {

void Button::OnPointerTap(const PointerEvent&) {
  if (!IsInteractable()) return;
  Guarded("onClick", this, [&] { onClick.Raise(); });
}

}  // namespace engine
