/*
 * Describes a world label's fields and turns the label into one text command per Submit, in world
 * space with the object's transform.
 */
#include "engine/render/WorldText.h"
#include "engine/render/RenderFields.h"

namespace engine {

void WorldText::Describe(Fields<WorldText> f) {
  Renderer::Describe(f);
  f.Add("text", &WorldText::text);
  f.Add("fontSize", &WorldText::fontSize);
  f.Add("color", &WorldText::color);
  f.Add("alignment", &WorldText::alignment);
  f.Add("size", &WorldText::size);
  f.Add("wrap", &WorldText::wrap);
}

void WorldText::Submit(DrawList& list) {
  if (text.empty() || color.a <= 0) return;
  DrawCommand& c = list.AddText(DrawSpace::World, Affine2D::FromTransform(*transform()), Rect::Centered({0, 0}, size),
                                text, fontSize, color, alignment, wrap);
  // Set on the returned command, since AddText is given no sorting arguments.
  c.layer = sortingLayerIndex();
  c.order = sortingOrder;
}

}  // namespace engine
