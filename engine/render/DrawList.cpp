/*
 * Collects one frame's draw commands and puts them in drawing order. The typed Add functions each
 * fill a command with the fields of their kind and pass it to Add, which numbers it; Sort then
 * uses that number as the last tie-breaker.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Clear() {
  commands_.clear();
  // Numbering restarts with each frame, so sequence values compare only within one list.
  next_ = 0;
}

DrawCommand& DrawList::Add(DrawCommand command) {
  command.sequence = next_++;
  commands_.push_back(std::move(command));
  // The reference points into the vector, so the next Add may invalidate it: finish setting layer,
  // order or clip before adding another command.
  return commands_.back();
}

DrawCommand& DrawList::AddQuad(DrawSpace space, const Affine2D& transform, const Rect& rect, std::string texture,
                               Color color) {
  DrawCommand c;
  c.kind = DrawKind::Quad;
  c.space = space;
  c.transform = transform;
  c.rect = rect;
  c.texture = std::move(texture);
  c.color = color;
  return Add(std::move(c));
}

DrawCommand& DrawList::AddShape(DrawSpace space, const Affine2D& transform, const Rect& rect, const Shape& shape,
                                Color color) {
  DrawCommand c;
  c.kind = DrawKind::Shape;
  c.space = space;
  c.transform = transform;
  c.rect = rect;
  c.shape = shape;
  c.color = color;
  return Add(std::move(c));
}

DrawCommand& DrawList::AddLine(DrawSpace space, const Affine2D& transform, std::vector<Vector2> points, float lineWidth,
                               Color color, bool loop) {
  DrawCommand c;
  c.kind = DrawKind::Line;
  c.space = space;
  c.transform = transform;
  c.points = std::move(points);
  c.width = lineWidth;
  c.color = color;
  c.loop = loop;
  return Add(std::move(c));
}

DrawCommand& DrawList::AddText(DrawSpace space, const Affine2D& transform, const Rect& rect, std::string text,
                               float fontSize, Color color, TextAlign align, bool wrap) {
  DrawCommand c;
  c.kind = DrawKind::Text;
  c.space = space;
  c.transform = transform;
  c.rect = rect;
  c.text = std::move(text);
  c.fontSize = fontSize;
  c.color = color;
  c.align = align;
  c.wrap = wrap;
  return Add(std::move(c));
}

void DrawList::Sort() {
  std::stable_sort(commands_.begin(), commands_.end(), [](const DrawCommand& x, const DrawCommand& y) {
    // When the spaces differ, x goes first only if it is the world command, which keeps the
    // ordering strict. After that, layer outranks order: layer 0 with order 5 is drawn before
    // layer 1 with order 0.
    if (x.space != y.space) return x.space == DrawSpace::World;
    if (x.layer != y.layer) return x.layer < y.layer;
    if (x.order != y.order) return x.order < y.order;
    return x.sequence < y.sequence;
  });
}

Affine2D DrawList::ScreenTransform(const DrawCommand& command) const {
  // The product applies the command's own placement first, then the camera's view.
  return command.space == DrawSpace::World ? view * command.transform : command.transform;
}

}  // namespace engine
