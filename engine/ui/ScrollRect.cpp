/*
 * Scrolls by moving the content's Transform, with content and viewport both measured as
 * axis-aligned screen rectangles. A drag start lays out the canvas, and each drag sample then
 * shifts the content by the pointer's vertical delta. The moves bypass the anchored position,
 * which the content's RectTransform later takes up from its Transform.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Canvas.h"

ENGINE_REGISTER(engine::ScrollRect);

namespace engine {

void ScrollRect::Describe(Fields<ScrollRect> f) {
  f.Add("content", &ScrollRect::content);
  f.Add("viewport", &ScrollRect::viewport);
}

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return GetComponent<RectTransform>();
}

Rect ScrollRect::viewportScreenRect() const {
  RectTransform* v = View();
  return v ? v->screenRect() : Rect{};
}

float ScrollRect::verticalNormalizedPosition() const {
  RectTransform* c = content.get();
  if (!c || !View()) return 0;
  Rect view = viewportScreenRect(), box = c->screenRect();
  float range = box.height - view.height;
  if (range <= 0) return 0;
  // With content 1000 high in a view 400 high the range is 600; a content bottom 150 below the
  // view's bottom reads 150 / 600 = 0.25.
  return (view.y - box.y) / range;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  // std::clamp would pass a NaN through into the content's position.
  if (std::isnan(value)) {
    Log::Error("ScrollRect '{}': normalised position NaN refused", name());
    return;
  }
  RectTransform* c = content.get();
  if (!c || !View()) {
    Log::Warning("ScrollRect '{}' has no {}; position not set", name(), c ? "viewport" : "content");
    return;
  }
  if (Canvas* canvas = c->canvas()) canvas->UpdateLayout();
  Rect view = viewportScreenRect(), box = c->screenRect();
  float range = box.height - view.height;
  if (range <= 0) return;
  float wantedY = view.y - std::clamp(value, 0.0f, 1.0f) * range;
  Transform* t = c->transform();
  t->SetPosition(t->position() + Vector3{0, wantedY - box.y, 0});
}

void ScrollRect::MoveContent(float dy) {
  RectTransform* c = content.get();
  if (!c || !View()) return;
  Rect view = viewportScreenRect(), box = c->screenRect();
  float range = box.height - view.height;
  // A negative range would also hand the clamp below its bounds in the wrong order.
  if (range <= 0) return;
  // The content's bottom stays within [view.y - range, view.y].
  float y = std::clamp(box.y + dy, view.y - range, view.y);
  Transform* t = c->transform();
  t->SetPosition(t->position() + Vector3{0, y - box.y, 0});
}

void ScrollRect::OnDragStart(const PointerEvent&) {
  if (RectTransform* c = content.get()) {
    // Brings the sizes up to date for the drag, as MoveContent measures without laying out.
    if (Canvas* canvas = c->canvas()) canvas->UpdateLayout();
  }
}

void ScrollRect::OnDrag(const PointerEvent& event) { MoveContent(event.delta.y); }

}  // namespace engine
