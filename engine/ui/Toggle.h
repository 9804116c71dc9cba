#pragma once
// engine::Toggle — an on/off control. A tap while interactable flips it.
//
// - SetIsOn raises `onValueChanged` with the new value only when the value really changes;
//   setting the current value raises nothing. SetIsOnWithoutNotify changes it silently.
// - `graphic` (the check mark), when set, is enabled exactly while the toggle is on (from Awake).
// - Listeners are called inside the engine's callback boundary.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public TapHandler {
 public:
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  bool isOn() const { return _isOn; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  void OnPointerTap(const PointerEvent& event) override;

  static void Describe(Fields<Toggle> f);

 protected:
  void Awake() override;

 private:
  void ShowGraphic();

  bool _isOn = false;
};

}  // namespace engine
