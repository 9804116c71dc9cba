/*
 * Turns an image's sprite, type and fill settings into draw commands. Submit picks the path: whole
 * pictures and straight fills go through Draw, which hands a sliced PNG on to DrawSliced, and
 * partial radial fills go to DrawRadial, which gets its wedge from RadialFillPolygon. Each path
 * finishes a command with Place, which copies in the canvas's layer and clip; a clip of the
 * image's own is combined after that.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/RenderFields.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER(engine::Image);

namespace engine {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180;

// The point at `degrees` (counter-clockwise from +x) on the edge of `rect` or its ellipse.
Vector2 EdgePoint(const Rect& rect, float degrees, bool ellipse) {
  // Directions in [-1, 1], snapped so the edges' middles and the corners come out exact.
  auto snap = [](float v) {
    // In floats the cosine of 90 degrees comes out near -4e-8, which would put the point slightly
    // off the middle of the edge.
    if (std::fabs(v) < 1e-6f) return 0.0f;
    if (std::fabs(v) > 1 - 1e-6f) return v > 0 ? 1.0f : -1.0f;
    return v;
  };
  float c = snap(std::cos(degrees * kDegrees)), s = snap(std::sin(degrees * kDegrees));
  if (!ellipse) {
    // Dividing by the larger component pushes the direction out to the unit square: at 45 degrees
    // both are about 0.707, k is about 1.414 and the result is (1, 1). The rectangle's size is
    // applied afterwards, so 45 degrees means the corner whatever the proportions.
    float k = 1 / std::max(std::fabs(c), std::fabs(s));
    c = snap(c * k);
    s = snap(s * k);
  }
  return rect.center() + Vector2{rect.width * 0.5f * c, rect.height * 0.5f * s};
}

float Wrap360(float degrees) {
  // fmod keeps the sign of its first argument: -405 gives -45, which is then raised to 315.
  float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360 : d;
}

}  // namespace

std::vector<Vector2> RadialFillPolygon(const Rect& rect, float amount, int origin, bool clockwise, bool ellipse) {
  std::vector<Vector2> out;
  // Written as a negation so that a NaN amount also gives an empty polygon.
  if (!(amount > 0)) return out;
  static constexpr float kStart[] = {-90, 0, 90, 180};  // bottom, right, top, left
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float dir = clockwise ? -1.0f : 1.0f;
  const float sweep = 360 * std::min(amount, 1.0f);

  // Turning distances (from the start, in the direction of the fill) where the outline bends.
  std::vector<float> bends;
  if (ellipse) {
    // The curve is approximated by chords, one every 10 degrees.
    for (float d = 10; d < sweep; d += 10) bends.push_back(d);
  } else {
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
      // Clockwise from the bottom, start is -90, so the corner at 225 gives -315 and wraps to 45,
      // the first one met. At half a turn only the distances 45 and 135 are below the sweep of
      // 180.
      float d = Wrap360(dir > 0 ? corner - start : start - corner);
      if (d > 0 && d < sweep) bends.push_back(d);
    }
    // The corners were visited by angle, which is not the order in which the fill reaches them.
    std::sort(bends.begin(), bends.end());
  }
  const bool full = sweep >= 360;
  // A full turn needs neither the centre nor an end point, which would repeat the start point.
  if (!full) out.push_back(rect.center());
  out.push_back(EdgePoint(rect, start, ellipse));
  for (float d : bends) out.push_back(EdgePoint(rect, start + dir * d, ellipse));
  if (!full) out.push_back(EdgePoint(rect, start + dir * sweep, ellipse));
  // A clockwise fill was collected clockwise; reversing it gives the counter-clockwise order
  // callers are promised.
  if (clockwise) std::reverse(out.begin(), out.end());
  return out;
}

void Image::Describe(Fields<Image> f) {
  Graphic::Describe(f);
  f.Add("sprite", &Image::sprite);
  f.Add("type", &Image::type);
  f.Add("fillMethod", &Image::fillMethod);
  f.Add("fillAmount", &Image::_fillAmount);
  f.Add("fillOrigin", &Image::fillOrigin);
  f.Add("fillClockwise", &Image::fillClockwise);
  f.Add("sliceBorder", &Image::sliceBorder);
}

void Image::SetFillAmount(float amount) {
  // NaN has to be caught here, because std::clamp would hand it back unchanged.
  if (std::isnan(amount)) {
    Log::Error("Image '{}': fill amount NaN refused; it stays {}", name(), _fillAmount);
    return;
  }
  _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

// Valid origins run from 0 to count - 1: straight fills pass 2, radial fills pass 4. The field
// itself is left alone, so a later valid value takes effect.
int Image::Origin(int count) {
  if (fillOrigin >= 0 && fillOrigin < count) return fillOrigin;
  if (!warnedOrigin_) {
    Log::Warning("Image '{}': fill origin {} is out of range 0..{}; filling from 0", name(), fillOrigin, count - 1);
    warnedOrigin_ = true;
  }
  return 0;
}

DrawCommand& Image::Place(DrawCommand& c, const UiDrawState& state) const {
  c.layer = state.layer;
  c.clipped = state.clipped;
  c.clip = state.clip;
  return c;
}

void Image::Submit(DrawList& list, const UiDrawState& state) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const Rect r = rt->rect();
  // The negated test also rejects NaN sizes, and it protects the divisions by width and height in
  // DrawRadial.
  if (!(r.width > 0 && r.height > 0)) return;
  const Rect whole{0, 0, 1, 1};
  if (type == ImageType::Simple || type == ImageType::Sliced) {
    Draw(list, state, r, type == ImageType::Sliced, whole, false, {});
    return;
  }
  // Describe registers the member itself rather than SetFillAmount, so the range is enforced again
  // here.
  const float amount = std::clamp(_fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  const bool sliced = type == ImageType::SlicedFilled;
  if (fillMethod == FillMethod::Radial360) {
    // A complete turn needs no wedge, so the sprite is drawn as it is and a vector keeps its own
    // outline.
    if (amount >= 1)
      Draw(list, state, r, false, whole, false, {});
    else
      DrawRadial(list, state, r);
    return;
  }
  // The filled part of the rectangle and of the texture (texture rows count from the top).
  const bool fromEnd = Origin(2) == 1;
  Rect part = r, uv = whole;
  if (fillMethod == FillMethod::Horizontal) {
    part.width = r.width * amount;
    if (fromEnd) part.x = r.xMax() - part.width;
    // At amount 0.25 from the right, the part is the last quarter of the width and u runs from
    // 0.75 to 1.
    uv = {fromEnd ? 1 - amount : 0, 0, amount, 1};
  } else {
    part.height = r.height * amount;
    if (fromEnd) part.y = r.yMax() - part.height;
    // Rows count downwards, so a fill from the bottom at 0.25 starts at v 0.75, and one from the
    // top starts at 0.
    uv = {0, fromEnd ? 0 : 1 - amount, 1, amount};
  }
  const Sprite* s = sprite.get();
  if (sliced || !s || !s->isVector()) {
    Draw(list, state, part, sliced, uv, false, {});
    return;
  }
  // A vector shape is drawn whole and clipped to the filled part.
  Vector2 a = rt->localToScreen().Apply(part.min()), b = rt->localToScreen().Apply(part.max());
  // The transform may flip an axis, so the smaller coordinate is taken as the origin and the size
  // is made positive.
  Rect clip{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  Draw(list, state, r, false, whole, true, clip);
}

void Image::Draw(DrawList& list, const UiDrawState& state, Rect rect, bool sliced, Rect uvRect, bool clip,
                 Rect clipRect) {
  const Sprite* s = sprite.get();
  const Affine2D m = rectTransform()->localToScreen();
  const Color tint = DrawColor(state);
  DrawCommand* c = nullptr;
  if (!s) {
    c = &list.AddShape(DrawSpace::Screen, m, rect, Shape{}, tint);
  } else if (s->isVector()) {
    c = &s->AddTo(list, DrawSpace::Screen, m, rect, tint);
  } else if (sliced) {
    // DrawSliced places its own nine commands, hence the return. The clip arguments are not passed
    // on; Submit never asks for slicing and a clip together.
    DrawSliced(list, state, rect);
    return;
  } else {
    c = &list.AddQuad(DrawSpace::Screen, m, rect, s->texturePath(), tint);
    c->u0 = uvRect.x;
    c->u1 = uvRect.x + uvRect.width;
    c->v0 = uvRect.y;
    c->v1 = uvRect.y + uvRect.height;
  }
  Place(*c, state);
  if (clip) {
    // Place has just written the canvas's clip, so this must follow it. Intersecting keeps the
    // picture inside a scroll view's viewport as well as inside the filled part.
    c->clip = c->clipped ? Rect::Intersect(c->clip, clipRect) : clipRect;
    c->clipped = true;
  }
}

void Image::DrawSliced(DrawList& list, const UiDrawState& state, Rect rect) {
  const Sprite* s = sprite.get();
  const Affine2D m = rectTransform()->localToScreen();
  const Color tint = DrawColor(state);
  Vector2Int px = s->pixelSize();
  float pw = static_cast<float>(px.x), ph = static_cast<float>(px.y);
  // Without a pixel size the border fractions below would divide by zero, so the picture is drawn
  // unsliced.
  if (pw <= 0 || ph <= 0) {
    Place(list.AddQuad(DrawSpace::Screen, m, rect, s->texturePath(), tint), state);
    return;
  }
  // Each second border gets at most what the first leaves: on a 64-pixel-wide sprite, 40 and 40
  // become 40 and 24, so the texture columns cannot overlap.
  float l = std::clamp(sliceBorder.left, 0.0f, pw), rr = std::clamp(sliceBorder.right, 0.0f, pw - l);
  float b = std::clamp(sliceBorder.bottom, 0.0f, ph), t = std::clamp(sliceBorder.top, 0.0f, ph - b);
  // Borders wider than the rectangle shrink in proportion.
  float sx = l + rr > rect.width ? rect.width / (l + rr) : 1;
  // With borders of 20 and 20 in a height of 10, sy is 0.25: each takes 5 units and the middle row
  // is left with no height.
  float sy = b + t > rect.height ? rect.height / (b + t) : 1;
  const float xs[4] = {rect.x, rect.x + l * sx, rect.xMax() - rr * sx, rect.xMax()};
  const float ys[4] = {rect.y, rect.y + b * sy, rect.yMax() - t * sy, rect.yMax()};
  const float us[4] = {0, l / pw, 1 - rr / pw, 1};
  const float vs[4] = {1, 1 - b / ph, t / ph, 0};  // texture rows from the top, for ys bottom-up
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (cell.width <= 0 || cell.height <= 0) continue;
      DrawCommand& c = list.AddQuad(DrawSpace::Screen, m, cell, s->texturePath(), tint);
      c.u0 = us[col];
      c.u1 = us[col + 1];
      // vs falls as ys rises, so the cell's upper edge, row + 1, holds the smaller v.
      c.v0 = vs[row + 1];
      c.v1 = vs[row];
      Place(c, state);
    }
  }
}

void Image::DrawRadial(DrawList& list, const UiDrawState& state, Rect rect) {
  const Sprite* s = sprite.get();
  const Affine2D m = rectTransform()->localToScreen();
  const bool ellipse = s && s->isVector() && s->shape.kind == ShapeKind::Circle;
  std::vector<Vector2> wedge = RadialFillPolygon(rect, _fillAmount, Origin(4), fillClockwise, ellipse);
  // The polygon is empty when the amount is zero or NaN.
  if (wedge.size() < 3) return;
  if (s && !s->isVector()) {
    DrawCommand& c = list.AddQuad(DrawSpace::Screen, m, rect, s->texturePath(), DrawColor(state));
    c.points = std::move(wedge);
    Place(c, state);
    return;
  }
  Shape polygon;
  polygon.kind = ShapeKind::Polygon;
  const Vector2 center = rect.center();
  // Vertices are fractions of the rectangle's size measured from its centre, so the right edge
  // lies at x = 0.5.
  for (Vector2 p : wedge) polygon.vertices.push_back({(p.x - center.x) / rect.width, (p.y - center.y) / rect.height});
  // The polygon stands in for the sprite's own shape, so the sprite's colour has to be multiplied
  // in by hand.
  Color c = s ? s->color * DrawColor(state) : DrawColor(state);
  Place(list.AddShape(DrawSpace::Screen, m, rect, polygon, c), state);
}

}  // namespace engine
