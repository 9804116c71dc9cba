#pragma once
// engine::RectTransform — the rectangle of a UI object, placed relative to its parent's rectangle.
//
// The object's Transform (always its first component) stays the one placement of the object; a
// RectTransform is a second component that owns the rectangle data and writes the Transform's
// local x and y from it (z, rotation and scale are left to the Transform). Under a Canvas the
// world space is screen pixels (Canvas.h), so `transform()->position()` of a UI object is its
// pivot's screen position.
//
// The layout, in the parent RectTransform's local units (an object whose parent has none lays
// out against an empty rectangle at the parent's origin):
// - the anchors are fractions of the parent's rectangle: `anchorMin` the lower-left and
//   `anchorMax` the upper-right anchor (equal anchors pin a point, different ones stretch);
// - size = parent size * (anchorMax - anchorMin) + sizeDelta;
// - the pivot (fractions of the own rectangle, (0.5, 0.5) the centre) sits at
//   parent rect min + parent size * (anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition.
// `rect()` is the own rectangle in local units, measured from the pivot.
//
// Keeping the two in step:
// - every setter here re-places the Transform at once, and the canvas re-places every
//   RectTransform under it before each input routing and each draw (parents first), so a changed
//   screen size or parent size moves the children with their anchors;
// - moving the Transform directly (SetPosition, SetLocalPosition, a position tween, SetParent
//   keeping the world position) is honoured: the next read or placement takes the anchored
//   position from where the Transform now is;
// - adding a RectTransform places the object at its anchored position (the Transform's x and y
//   are overwritten), and so does its object becoming active: the layout pass skips inactive
//   objects, so a panel shown reads its placement at once;
// - the RectTransform of a root Canvas is driven by the canvas (screen size, centred) and its
//   setters have no lasting effect there.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/data/FieldKinds.h"
#include "engine/data/Fields.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  Vector2 anchorMin() const { return _anchorMin; }
  Vector2 anchorMax() const { return _anchorMax; }
  Vector2 pivot() const { return _pivot; }
  Vector2 anchoredPosition() const;
  Vector2 sizeDelta() const { return _sizeDelta; }

  void SetAnchorMin(Vector2 value);
  void SetAnchorMax(Vector2 value);
  void SetAnchors(Vector2 min, Vector2 max);
  // Changing the pivot keeps the anchored position, so the rectangle moves around the pivot.
  void SetPivot(Vector2 value);
  void SetAnchoredPosition(Vector2 value);
  void SetSizeDelta(Vector2 value);
  // Sets the width or height (keeping the anchors) by adjusting sizeDelta.
  void SetWidth(float width);
  void SetHeight(float height);

  // The own rectangle in local units, relative to the pivot: (-pivot * size, size).
  Rect rect() const;
  Vector2 size() const { return rect().size(); }

  // Local units -> screen pixels (the Transform's world placement projected on the screen).
  Affine2D localToScreen() const;
  // The four corners in screen pixels: lower-left, upper-left, upper-right, lower-right.
  void GetScreenCorners(Vector2 corners[4]) const;
  // The axis-aligned bounds of the corners, in screen pixels.
  Rect screenRect() const;
  // The same bounds in canvas units, from the canvas's lower-left corner (screen pixels when the
  // object is under no canvas).
  Rect canvasRect() const;
  // The screen point in local units (relative to the pivot); false, with `local` untouched, when
  // the placement is degenerate (scaled to zero).
  bool ScreenPointToLocal(Vector2 screen, Vector2& local) const;
  // True when the screen point lies inside the rectangle, edges included.
  bool ContainsScreenPoint(Vector2 screen) const;

  // The parent's RectTransform, or null.
  RectTransform* parentRect() const;
  // The root canvas this object is under (the topmost Canvas among itself and its ancestors).
  Canvas* canvas() const;

  // Writes the Transform's local x and y from the anchors (after taking up a direct move of the
  // Transform). The canvas calls it every layout pass; callers rarely need to.
  void Place();

  static void Describe(Fields<RectTransform> f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Canvas;
  friend class LayoutGroup;
  Rect ParentRectangle() const;  // the parent's rect(); empty when the parent has no RectTransform
  Rect RectWithin(Rect parent) const;
  // Where the pivot sits for a zero anchored position.
  Vector2 AnchorReference(Rect parent) const;
  void TakeUpTransformMove();
  // Place, given the parent's rectangle (the layout pass knows it: parents are placed first);
  // returns the own rectangle. Not for the RectTransform of a root canvas.
  Rect PlaceWithin(Rect parent);
  bool DrivenByCanvas() const;
  // A setter's work: takes up a direct move, sets the field (noting a change) and places.
  template <typename V>
  void Set(V& field, V value);

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _anchoredPosition;
  Vector2 _sizeDelta{100, 100};

  bool placed_ = false;  // the Transform holds what `written_` says
  Vector2 written_;
};

}  // namespace engine
