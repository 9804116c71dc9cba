/*
 * Supplies what concrete graphics share: a RectTransform to be placed by, a hit test against its
 * rectangle, and a draw command already filled with placement, colour, layer and clip for Submit
 * to finish.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Describe(Fields<Graphic> f) {
  f.Add("color", &Graphic::color);
  f.Add("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::HitTest(Vector2 screen) const {
  RectTransform* rt = rectTransform();
  return rt && rt->ContainsScreenPoint(screen);
}

Color Graphic::DrawColor(const UiDrawState& state) const {
  Color c = color * tint_;
  // Only alpha takes the inherited factor, so a fading group leaves red, green and blue as they
  // are.
  c.a *= state.alpha;
  return c;
}

DrawCommand Graphic::MakeCommand(DrawKind kind, const UiDrawState& state) const {
  DrawCommand c;
  c.kind = kind;
  c.space = DrawSpace::Screen;
  if (RectTransform* rt = rectTransform()) c.transform = rt->localToScreen();
  c.color = DrawColor(state);
  c.layer = state.layer;
  c.clipped = state.clipped;
  c.clip = state.clip;
  return c;
}

}  // namespace engine
