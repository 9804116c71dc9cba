/*
 * Queues one draw command per Submit, carrying the label's string, style and rectangle in local
 * units.
 */
#include "engine/ui/Text.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/RenderFields.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER(engine::Text);

namespace engine {

void Text::Describe(Fields<Text> f) {
  Graphic::Describe(f);
  f.Add("text", &Text::text);
  f.Add("fontSize", &Text::fontSize);
  f.Add("alignment", &Text::alignment);
  f.Add("wrap", &Text::wrap);
}

void Text::Submit(DrawList& list, const UiDrawState& state) {
  RectTransform* rt = rectTransform();
  // The negated comparison also rejects a NaN size, which `fontSize <= 0` would let through.
  if (!rt || text.empty() || !(fontSize > 0)) return;
  DrawCommand c = MakeCommand(DrawKind::Text, state);
  c.rect = rt->rect();
  c.text = text;
  c.fontSize = fontSize;
  c.align = alignment;
  c.wrap = wrap;
  list.Add(std::move(c));
}

}  // namespace engine
