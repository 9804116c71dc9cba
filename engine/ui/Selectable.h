#pragma once
// engine::Selectable — the shared part of controls the pointer operates (Button, Toggle,
// InputField): whether they react, and the colour tint of their target graphic.
//
// - IsInteractable(): `interactable`, and the component is active and enabled, and no
//   CanvasGroup above forbids interaction (CanvasGroup.h). Controls that are not interactable
//   ignore the pointer.
// - Tint: the target graphic (`targetGraphic`, by default the first Graphic on the object, taken
//   at Awake) is tinted `disabledColor` while not interactable, `pressedColor` while a pointer
//   that went down on the control is held, else `normalColor`. The tint is applied at once on
//   press and release, and every frame after Update (LateUpdate) for the other changes.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/FieldKinds.h"
#include "engine/data/Fields.h"
#include "engine/data/ReferenceField.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Selectable : public Behaviour, public PressHandler, public ReleaseHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  void OnPointerPress(const PointerEvent& event) override;
  void OnPointerRelease(const PointerEvent& event) override;

  static void Describe(Fields<Selectable> f);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void ApplyTint();

 private:
  bool pressed_ = false;
};

}  // namespace engine
