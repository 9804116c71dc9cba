#pragma once
// engine::ScrollRect — a vertical scroll view: `content` (a RectTransform, usually a child of the
// viewport) moves up and down inside `viewport` (this object's RectTransform when not set).
//
// - verticalNormalizedPosition: 0 when the content's bottom edge is at the viewport's bottom,
//   1 when its top edge is at the viewport's top. Content no taller than the viewport reads 0 and
//   does not move. Setting it lays the canvas out first (so content built this frame is measured)
//   and clamps to [0, 1]; NaN is refused with an error line.
// - Dragging anywhere over the view (or over children without drag handlers of their own, such as
//   buttons, which then do not click) moves the content by the pointer's vertical movement, kept
//   within [0, 1]. No inertia, no elastic overshoot.
// - Everything drawn under this object is clipped to the viewport's screen rectangle, and pointer
//   ray casts outside it miss the content.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/FieldKinds.h"
#include "engine/data/Fields.h"
#include "engine/data/ReferenceField.h"
#include "engine/render/Rect.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Behaviour, public DragStartHandler, public DragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;

  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);

  // The viewport's bounds in screen pixels.
  Rect viewportScreenRect() const;

  void OnDragStart(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  static void Describe(Fields<ScrollRect> f);

 private:
  RectTransform* View() const;
  // Moves the content up by `dy` screen pixels, kept within the scroll range.
  void MoveContent(float dy);
};

}  // namespace engine
