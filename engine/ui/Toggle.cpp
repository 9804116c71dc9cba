/*
 * Keeps an on/off state, flips it on a tap and mirrors it in the enabled flag of a graphic.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Guard.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(engine::Toggle);

namespace engine {

void Toggle::Describe(Fields<Toggle> f) {
  Selectable::Describe(f);
  f.Add("isOn", &Toggle::_isOn);
  f.Add("graphic", &Toggle::graphic);
}

void Toggle::Awake() {
  Selectable::Awake();
  ShowGraphic();
}

void Toggle::SetIsOn(bool value) {
  if (value == _isOn) return;
  _isOn = value;
  ShowGraphic();
  // Raised last, so a listener that reads isOn() sees the new value and one that sets the same
  // value again returns early.
  Guarded("onValueChanged", this, [&] { onValueChanged.Raise(value); });
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  _isOn = value;
  ShowGraphic();
}

void Toggle::OnPointerTap(const PointerEvent&) {
  if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->SetEnabled(_isOn);
}

}  // namespace engine
