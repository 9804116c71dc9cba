#pragma once
// engine::Graphic — the base of UI components that draw in their RectTransform's rectangle
// (Image, Text, UiParticles) and can take the pointer.
//
// - `color` multiplies what the graphic draws; its alpha is further multiplied by the inherited
//   CanvasGroup alpha, and by the tint a Selectable (Button, Toggle) sets on its target graphic.
// - `raycastTarget`: the graphic takes part in pointer ray casts (EventSystem.h) inside its
//   rectangle, whatever its alpha; with false the pointer passes through it.
// - Draw order is hierarchy order under the canvas (later draws on top); a graphic draws only
//   while it is active and enabled. A RectTransform is added in Awake when the object has none.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/FieldKinds.h"
#include "engine/data/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rect.h"

namespace engine {

class RectTransform;

// What the canvas hands each graphic it draws.
struct UiDrawState {
  float alpha = 1;  // inherited CanvasGroup alpha
  int layer = 0;    // the canvas's sorting order
  bool clipped = false;
  Rect clip;  // screen pixels (a scroll view's viewport)
};

class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;

  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

  // True when the screen point is inside the rectangle (edges included).
  virtual bool HitTest(Vector2 screen) const;
  // Adds the graphic's draw commands (screen space).
  virtual void Submit(DrawList& list, const UiDrawState& state) = 0;

  static void Describe(Fields<Graphic> f);

 protected:
  void Awake() override;

  // color * tint, with the inherited alpha applied.
  Color DrawColor(const UiDrawState& state) const;
  // A command in screen space with this graphic's placement, layer and clip.
  DrawCommand MakeCommand(DrawKind kind, const UiDrawState& state) const;

 private:
  Color tint_ = Color::white();
};

}  // namespace engine
