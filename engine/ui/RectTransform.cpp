/*
 * Turns the anchors, pivot, anchored position and size into the local x and y of the object's
 * Transform, and measures the resulting rectangle in local, screen and canvas units. A setter
 * first takes up a direct move of the Transform, then stores its value, then places. Placing ends
 * by recording in `written_` the x and y the Transform holds; a later mismatch between the two is
 * how a direct move is recognised. Sizes are not cached: rect() works them out again through the
 * chain of parent rectangles.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Canvas.h"

ENGINE_REGISTER(engine::RectTransform);

namespace engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 XY(Vector3 v) { return {v.x, v.y}; }

}  // namespace

void RectTransform::Describe(Fields<RectTransform> f) {
  f.Add("anchorMin", &RectTransform::_anchorMin);
  f.Add("anchorMax", &RectTransform::_anchorMax);
  f.Add("pivot", &RectTransform::_pivot);
  f.Add("anchoredPosition", &RectTransform::_anchoredPosition);
  f.Add("sizeDelta", &RectTransform::_sizeDelta);
}

void RectTransform::Awake() { Place(); }
// Shown or hidden, the rectangle joins or leaves its canvas's layout.
void RectTransform::OnEnable() {
  Transform::NotePlacementChange();
  Place();
}
void RectTransform::OnDisable() { Transform::NotePlacementChange(); }

template <typename V>
void RectTransform::Set(V& field, V value) {
  // Must come before the field changes, because the move is converted with the anchors and pivot
  // it was made under.
  TakeUpTransformMove();
  // A NaN set again with the same bits counts as unchanged, while 0 and -0 count as different.
  if (std::memcmp(&field, &value, sizeof(V)) != 0) {  // bit for bit, as the Transform compares
    field = value;
    Transform::NotePlacementChange();
  }
  // Runs even for an unchanged field, since the parent's rectangle may have changed since the last
  // placement.
  Place();
}

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform()->parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  for (Transform* t = transform(); t; t = t->parent()) {
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) found = c;
  }
  return found;
}

bool RectTransform::DrivenByCanvas() const {
  Canvas* c = gameObject()->GetComponent<Canvas>();
  return c && c->isRootCanvas();
}

Rect RectTransform::ParentRectangle() const {
  RectTransform* parent = parentRect();
  return parent ? parent->rect() : Rect{};
}

// In a parent 800 wide, anchors 0 and 1 with a sizeDelta of -20 give a width of 780, and a pivot
// of 0.5 puts the left edge at -390. Nothing is clamped, so a strongly negative sizeDelta gives a
// negative size.
Rect RectTransform::RectWithin(Rect parent) const {
  Vector2 size = Mul(parent.size(), _anchorMax - _anchorMin) + _sizeDelta;
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const { return RectWithin(ParentRectangle()); }

Vector2 RectTransform::AnchorReference(Rect parent) const {
  return parent.min() + Mul(parent.size(), _anchorMin + Mul(_anchorMax - _anchorMin, _pivot));
}

// Works out a pending direct move without storing it; the next setter or placement does that.
Vector2 RectTransform::anchoredPosition() const {
  Vector2 xy = XY(transform()->localPosition());
  if (placed_ && xy != written_) return xy - AnchorReference(ParentRectangle());
  return _anchoredPosition;
}

void RectTransform::TakeUpTransformMove() {
  if (!placed_) return;
  Vector2 xy = XY(transform()->localPosition());
  if (xy == written_) return;
  _anchoredPosition = xy - AnchorReference(ParentRectangle());
  // Marks the move as taken up. Otherwise the placement that ends a setter would derive the
  // anchored position from the Transform again and lose a value just set.
  written_ = xy;
}

void RectTransform::Place() {
  if (DrivenByCanvas()) return;
  PlaceWithin(ParentRectangle());
}

Rect RectTransform::PlaceWithin(Rect parent) {
  // The same step as TakeUpTransformMove, but measured against the rectangle passed in, which
  // spares another walk up the parents.
  if (placed_) {  // take up a direct move of the Transform
    Vector2 xy = XY(transform()->localPosition());
    if (xy != written_) {
      _anchoredPosition = xy - AnchorReference(parent);
      written_ = xy;
    }
  }
  Vector2 p = AnchorReference(parent) + _anchoredPosition;
  Vector3 local = transform()->localPosition();
  transform()->SetLocalPosition({p.x, p.y, local.z});
  // Read back what the Transform holds, so a later comparison sees only real moves.
  written_ = XY(transform()->localPosition());
  // From here on a differing x or y counts as a direct move; until then the Transform's x and y
  // are simply overwritten.
  placed_ = true;
  return RectWithin(parent);
}

void RectTransform::SetAnchorMin(Vector2 value) { Set(_anchorMin, value); }

void RectTransform::SetAnchorMax(Vector2 value) { Set(_anchorMax, value); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  TakeUpTransformMove();
  if (std::memcmp(&_anchorMin, &min, sizeof min) != 0 || std::memcmp(&_anchorMax, &max, sizeof max) != 0) {
    _anchorMin = min;
    _anchorMax = max;
    Transform::NotePlacementChange();
  }
  Place();
}

void RectTransform::SetPivot(Vector2 value) { Set(_pivot, value); }

void RectTransform::SetAnchoredPosition(Vector2 value) { Set(_anchoredPosition, value); }

void RectTransform::SetSizeDelta(Vector2 value) { Set(_sizeDelta, value); }

// Solves the size formula for sizeDelta: a width of 300 in a parent 800 wide with anchors 0 and
// 0.5 needs 300 - 400 = -100.
void RectTransform::SetWidth(float width) {
  float parentWidth = ParentRectangle().width;
  SetSizeDelta({width - parentWidth * (_anchorMax.x - _anchorMin.x), _sizeDelta.y});
}

void RectTransform::SetHeight(float height) {
  float parentHeight = ParentRectangle().height;
  SetSizeDelta({_sizeDelta.x, height - parentHeight * (_anchorMax.y - _anchorMin.y)});
}

Affine2D RectTransform::localToScreen() const { return Affine2D::FromTransform(*transform()); }

void RectTransform::GetScreenCorners(Vector2 corners[4]) const {
  Affine2D m = localToScreen();
  Rect r = rect();
  corners[0] = m.Apply({r.xMin(), r.yMin()});
  corners[1] = m.Apply({r.xMin(), r.yMax()});
  corners[2] = m.Apply({r.xMax(), r.yMax()});
  corners[3] = m.Apply({r.xMax(), r.yMin()});
}

Rect RectTransform::screenRect() const {
  Vector2 c[4];
  GetScreenCorners(c);
  // Rotation or a negative scale can bring any corner to an extreme, so all four are compared.
  float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectTransform::canvasRect() const {
  Rect r = screenRect();
  Canvas* c = canvas();
  float s = c ? c->scaleFactor() : 1;
  return {r.x / s, r.y / s, r.width / s, r.height / s};
}

bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) const {
  Affine2D m = localToScreen();
  if (!m.Invertible()) return false;
  local = m.Inverse().Apply(screen);
  return true;
}

// Testing in local units makes the check follow rotation and scale, unlike the bounds from
// screenRect(). A negative width or height contains no point.
bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  Vector2 local;
  if (!ScreenPointToLocal(screen, local)) return false;
  Rect r = rect();
  return r.width >= 0 && r.height >= 0 && local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() &&
         local.y <= r.yMax();
}

}  // namespace engine
