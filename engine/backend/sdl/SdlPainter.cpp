/*
 * Paints a sorted command list in two passes. Paint first works out where each command that can
 * show would land, recording it in drawn_ and solid boxes also in covers_, while damage_ gets a
 * digest of each and answers with the rectangles that changed. PaintArea then walks drawn_ once
 * for each area to redraw, skips what a later cover hides and hands the rest to the Draw methods.
 * The helpers read state set on the way: toPixels_ and the output size are fixed at the start of
 * Paint, clip_ before each command is drawn.
 */
#include "engine/backend/sdl/SdlPainter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

#include "engine/render/Tessellate.h"

namespace engine {
namespace {

// Clamps, then rounds to the nearest step: 0.5 gives 127.5 and so 128, and 0.999 already gives
// 255. Code that asks whether a colour is opaque tests this rounded byte, so that the answer
// agrees with what is painted.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

SDL_Vertex Vertex(Vector2 p, SDL_Color c, float u = 0, float v = 0) { return {{p.x, p.y}, c, {u, v}}; }

// Picks how finely curves are cut from the larger half-extent in pixels: a radius of 30 gives 10 +
// 12 = 22 segments, and from 180 on the count stays at 72.
int Segments(const Rect& r, const Affine2D& m) {
  Vector2 s = m.AxisScales();
  float radius = std::max(std::fabs(r.width) * s.x, std::fabs(r.height) * s.y) * 0.5f;
  return std::clamp(static_cast<int>(radius / 3.0f) + 12, 12, 72);
}

// Everything that decides a command's pixels, `m` its placement in renderer pixels and `clip`
// the pixels it may touch (its sorting keys aside: its place in the list stands for them).
std::uint64_t Digest(const DrawCommand& c, const Affine2D& m, const SDL_Rect& clip) {
  // Order-dependent mixing, so the same values in another order give another digest. Floats go in
  // by their bits: 0.0 and -0.0 differ, which costs a redraw but leaves no stale pixels.
  struct Hasher {
    std::uint64_t h = 0xcbf29ce484222325ull;
    void Add(std::uint64_t v) {
      h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
      h *= 0x100000001b3ull;
    }
    void Add(float f) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f))); }
    void Add(int i) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(i))); }
    void Add(std::string_view s) { Add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(s))); }
    void Add(Color k) {
      Add(k.r);
      Add(k.g);
      Add(k.b);
      Add(k.a);
    }
    void Add(Vector2 v) {
      Add(v.x);
      Add(v.y);
    }
    void Add(const Rect& r) {
      Add(r.x);
      Add(r.y);
      Add(r.width);
      Add(r.height);
    }
  } d;
  d.Add(static_cast<int>(c.kind));
  for (float f : {m.a, m.b, m.c, m.d, m.tx, m.ty}) d.Add(f);
  d.Add(c.color);
  for (int v : {clip.x, clip.y, clip.w, clip.h}) d.Add(v);
  // Only the fields that the kind's Draw method uses are added. A new field that changes pixels
  // must be added here too, or with Redraw::Changes a command that differs only in it would keep
  // its old pixels.
  switch (c.kind) {
    case DrawKind::Quad:
      d.Add(c.rect);
      d.Add(std::string_view(c.texture));
      for (float f : {c.u0, c.v0, c.u1, c.v1}) d.Add(f);
      break;
    case DrawKind::Shape:
      d.Add(c.rect);
      d.Add(static_cast<int>(c.shape.kind));
      for (float f : {c.shape.cornerRadius, c.shape.innerRatio, c.shape.outlineWidth}) d.Add(f);
      d.Add(c.shape.points);
      d.Add(c.shape.outline);
      // The count goes in before the items, so that lists of different lengths do not run into the
      // values that follow them.
      d.Add(static_cast<int>(c.shape.vertices.size()));
      for (Vector2 v : c.shape.vertices) d.Add(v);
      break;
    case DrawKind::Line:
      d.Add(c.width);
      d.Add(static_cast<int>(c.loop));
      d.Add(static_cast<int>(c.points.size()));
      for (Vector2 v : c.points) d.Add(v);
      break;
    case DrawKind::Text:
      d.Add(c.rect);
      d.Add(std::string_view(c.text));
      d.Add(c.fontSize);
      d.Add(static_cast<int>(c.align.horizontal));
      d.Add(static_cast<int>(c.align.vertical));
      d.Add(static_cast<int>(c.wrap));
      break;
  }
  return d.h;
}

// Whether `c` draws nothing whatever its place.
bool Invisible(const DrawList& list, const DrawCommand& c) {
  if (c.space == DrawSpace::World && !list.hasCamera) return true;
  return c.color.a <= 0 && !(c.kind == DrawKind::Shape && c.shape.outlineWidth > 0);
}

// An empty overlap becomes the zero rectangle, so callers need only look at the width and height.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r;
  return SDL_IntersectRect(&a, &b, &r) ? r : SDL_Rect{0, 0, 0, 0};
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, Redraw redraw, std::string fontPath)
    : renderer_(renderer),
      redraw_(redraw),
      textures_(renderer),
      texts_(renderer, std::move(fontPath)),
      masks_(renderer) {}

// Rounds outward, so a partly touched pixel is included. The y axis flips, hence the min and max:
// with a scale of 1 and an output 600 high, y from 10.5 to 20.5 maps to 579.5 to 589.5 and gives
// rows 579 up to 590, a height of 11.
SDL_Rect SdlPainter::ToSdl(const Rect& r) const {
  Vector2 a = toPixels_.Apply(r.min()), b = toPixels_.Apply(r.max());
  int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))), x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
  int y0 = static_cast<int>(std::floor(std::min(a.y, b.y))), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

const std::vector<SDL_Rect>& SdlPainter::Paint(const DrawList& list) {
  SDL_GetRendererOutputSize(renderer_, &outWidth_, &outHeight_);
  float sx = list.width > 0 ? static_cast<float>(outWidth_) / static_cast<float>(list.width) : 1.0f;
  float sy = list.height > 0 ? static_cast<float>(outHeight_) / static_cast<float>(list.height) : 1.0f;
  // The negative y scale and the offset by the output height turn y up into y down. A list of 800
  // x 600 on an output of 1600 x 1200 scales by 2, so the point (100, 100) lands on (200, 1000).
  toPixels_ = {sx, 0, 0, -sy, 0, static_cast<float>(outHeight_)};

  // These values change pixels without being part of a command's digest, so a difference in them
  // forces a whole redraw. Without a camera the viewport and background are left at their
  // defaults, so that leftover values in the list do not count as a change.
  const Frame frame{outWidth_,
                    outHeight_,
                    list.width,
                    list.height,
                    list.hasCamera,
                    list.hasCamera ? list.viewport : Rect{},
                    list.hasCamera ? list.background : Color{}};
  if (!(frame == frame_)) whole_ = true;
  frame_ = frame;
  if (whole_) damage_.Forget();

  // What each command would draw, and where.
  damage_.Begin();
  drawn_.clear();
  covers_.clear();
  const std::vector<DrawCommand>& commands = list.commands();
  for (size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    if (Invisible(list, c)) continue;
    const SDL_Rect clip = ClipOf(list, c);
    if (clip.w <= 0 || clip.h <= 0) continue;
    const Affine2D m = Placement(list, c);
    // Bounds are cut to the clip before they are recorded, so a command wholly off the output or
    // outside its clip leaves no trace in drawn_ or damage_.
    const SDL_Rect bounds = Intersection(Bounds(c, m), clip);
    if (bounds.w <= 0 || bounds.h <= 0) continue;
    damage_.Add(Digest(c, m, clip), bounds);
    const SDL_Rect cover = Cover(c, m, clip);
    // drawn_.size() is read before the push below, so it is the index this same command is about
    // to get.
    if (cover.w > 0 && cover.h > 0) covers_.push_back({drawn_.size(), cover});
    drawn_.push_back({i, bounds, clip});
  }
  const std::vector<SDL_Rect>& changed = damage_.Finish();

  const SDL_Rect screen{0, 0, outWidth_, outHeight_};
  long long area = 0;
  for (const SDL_Rect& r : changed) area += static_cast<long long>(r.w) * r.h;
  // On an output of 1000 x 500 the whole screen is drawn once the changed rectangles add up to
  // more than about 300,000 pixels; one pass over the list is then preferred to one for each
  // rectangle.
  const bool everything =
      redraw_ == Redraw::Everything || whole_ ||
      static_cast<float>(area) > kWholeShare * static_cast<float>(outWidth_) * static_cast<float>(outHeight_);
  areas_.clear();
  if (everything)
    areas_.push_back(screen);
  else
    for (const SDL_Rect& r : changed) areas_.push_back(Intersection(r, screen));
  for (const SDL_Rect& r : areas_) PaintArea(list, r);
  // Cleared once the areas are painted; an Invalidate that comes later holds until the next Paint.
  whole_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Called once for each Paint and after the last draw, even when no area was painted: masks_
  // counts these calls as frames to tell which shapes are asked for again and which have gone
  // unused.
  texts_.EndFrame();
  masks_.EndFrame();
  return areas_;
}

namespace {

// Shared edges count as inside, so a rectangle contains itself.
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

SDL_Rect SdlPainter::Cover(const DrawCommand& c, const Affine2D& m, const SDL_Rect& clip) const {
  // Nonzero m.b or m.c means the box is turned or skewed, and its pixels would no longer fill an
  // upright rectangle.
  if (c.kind != DrawKind::Shape || c.shape.kind != ShapeKind::Box || m.b != 0 || m.c != 0 ||
      engine::ToSdl(c.color).a != 255 || c.rect.width <= 0 || c.rect.height <= 0) {
    return {};
  }
  if (c.shape.outlineWidth > 0 && c.shape.outline.a > 0 && engine::ToSdl(c.shape.outline).a != 255) return {};
  const Vector2 a = m.Apply(c.rect.min()), b = m.Apply(c.rect.max());
  // Rounds inward and gives up one more pixel, so that rounding cannot claim a pixel the box
  // leaves unpainted: edges at 10.2 and 50.7 give 12 and 49, a cover 37 wide.
  const float x0 = std::ceil(std::min(a.x, b.x)) + 1, x1 = std::floor(std::max(a.x, b.x)) - 1;
  const float y0 = std::ceil(std::min(a.y, b.y)) + 1, y1 = std::floor(std::max(a.y, b.y)) - 1;
  // Written as a negated test so that a NaN limit fails it as well as a box too small to have an
  // inside. The 1e7 limits keep the casts to int in range.
  if (!(x1 > x0 && y1 > y0) || std::fabs(x0) > 1e7f || std::fabs(y0) > 1e7f || x1 > 1e7f || y1 > 1e7f) return {};
  const SDL_Rect r{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
  return Intersection(r, clip);
}

void SdlPainter::PaintArea(const DrawList& list, const SDL_Rect& area) {
  if (area.w <= 0 || area.h <= 0) return;
  // The last opaque box covering the whole area hides everything below it, the clear included.
  size_t first = 0;
  bool clear = true;
  // Searches from the top down, so the first match is the cover that hides the most. Drawing then
  // starts with that box itself, which paints the area in place of the clear.
  for (size_t k = covers_.size(); k-- > 0;) {
    if (Contains(covers_[k].cover, area)) {
      first = covers_[k].drawn;
      clear = false;
      break;
    }
  }
  SDL_RenderSetClipRect(renderer_, &area);
  // The mode every draw below may count on. Fill and FillTriangles switch to NONE for opaque
  // colours and must put BLEND back.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (clear) {
    Fill(&area, 1, {0, 0, 0, 255}, false);
    if (list.hasCamera) {
      // Inside the class, plain ToSdl finds the member that takes a Rect, so the colour conversion
      // has to be qualified.
      SDL_Color bg = engine::ToSdl(list.background);
      // The background replaces pixels and is not blended, so its own alpha is ignored and the
      // viewport is left opaque.
      bg.a = 255;
      // Cut to the area by hand because Fill may write to the target surface directly, where the
      // renderer's clip rectangle does not apply.
      SDL_Rect viewport = Intersection(ToSdl(list.viewport), area);
      if (viewport.w > 0 && viewport.h > 0) Fill(&viewport, 1, bg, false);
    }
  }

  // covers_ and drawn_ are both in drawing order, so this index only moves forward. It stays past
  // the covers at or before the current command, since a box must not hide itself or what is drawn
  // above it.
  size_t nextCover = 0;
  for (size_t i = first; i < drawn_.size(); ++i) {
    const Drawn& d = drawn_[i];
    if (!SDL_HasIntersection(&d.bounds, &area)) continue;
    // Hidden where it would be drawn by an opaque box drawn later.
    while (nextCover < covers_.size() && covers_[nextCover].drawn <= i) ++nextCover;
    const SDL_Rect visible = Intersection(d.bounds, area);
    bool hidden = false;
    // Only the part inside this area has to be covered, so a command can be skipped here and still
    // be drawn in another area. One cover must contain that part alone; two that hide it together
    // do not count.
    for (size_t k = nextCover; k < covers_.size() && !hidden; ++k) hidden = Contains(covers_[k].cover, visible);
    if (hidden) continue;
    const DrawCommand& c = list.commands()[d.index];
    // Kept in clip_ as well as in the renderer: spans_ cuts its runs with clip_, while mask copies
    // and SDL geometry rely on the renderer's clip.
    clip_ = Intersection(d.clip, area);
    SDL_RenderSetClipRect(renderer_, &clip_);
    // Worked out from the same list and toPixels_ as in Paint, so the command lands within the
    // bounds recorded for it.
    const Affine2D m = Placement(list, c);
    switch (c.kind) {
      case DrawKind::Shape: DrawShape(c, m); break;
      case DrawKind::Line: DrawLine(c, m); break;
      case DrawKind::Quad: DrawQuad(c, m); break;
      case DrawKind::Text: DrawText(c, m); break;
    }
  }
}

Affine2D SdlPainter::Placement(const DrawList& list, const DrawCommand& c) const {
  Affine2D m = toPixels_ * list.ScreenTransform(c);
  // Whole pixels: a command that moves by a fraction of a pixel keeps its pixels until it has
  // moved by one, then shows them one pixel further (its edges are not smoothed, so where between
  // pixels it stands shows no more than that).
  if (std::fabs(m.tx) < 1e7f && std::fabs(m.ty) < 1e7f) {
    // An offset that goes from 10.1 to 10.4 rounds to 10 both times, so Digest sees the same
    // matrix and nothing is redrawn for it.
    m.tx = std::round(m.tx);
    m.ty = std::round(m.ty);
  }
  return m;
}

SDL_Rect SdlPainter::ClipOf(const DrawList& list, const DrawCommand& c) const {
  SDL_Rect r{0, 0, outWidth_, outHeight_};
  if (c.space == DrawSpace::World) r = Intersection(r, ToSdl(list.viewport));
  if (c.clipped) r = Intersection(r, ToSdl(c.clip));
  return r;
}

SDL_Rect SdlPainter::Bounds(const DrawCommand& c, const Affine2D& m) {
  // The command's extent in local units.
  float x0 = c.rect.xMin(), y0 = c.rect.yMin(), x1 = c.rect.xMax(), y1 = c.rect.yMax();
  switch (c.kind) {
    case DrawKind::Quad: break;
    case DrawKind::Shape:
      for (Vector2 v : c.shape.vertices) {  // a polygon's vertices may reach beyond its rect
        // Vertices are fractions of the rect's size measured from its centre: with a centre at x
        // 50 and a width of 100, a vertex at 0.6 lies at 110, beyond the rect's edge at 100.
        const Vector2 p = c.rect.center() + Vector2{v.x * c.rect.width, v.y * c.rect.height};
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      }
      break;
    case DrawKind::Line: {
      if (c.points.empty()) return {};
      x0 = x1 = c.points[0].x;
      y0 = y1 = c.points[0].y;
      for (Vector2 p : c.points)
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      const float half = std::fabs(c.width) * 0.5f;
      x0 -= half, y0 -= half, x1 += half, y1 += half;
      break;
    }
    case DrawKind::Text: {
      // Text is measured by its laid-out glyph quads and not by its rect, which the glyphs may
      // overrun or leave mostly empty.
      const std::vector<SdlTextLayouts::Quad>* quads = texts_.Layout(c, m);
      if (!quads || quads->empty()) return {};
      x0 = y0 = std::numeric_limits<float>::max();
      x1 = y1 = std::numeric_limits<float>::lowest();
      for (const SdlTextLayouts::Quad& q : *quads) {
        x0 = std::min({x0, q.x0, q.x1}), x1 = std::max({x1, q.x0, q.x1});
        y0 = std::min({y0, q.y0, q.y1}), y1 = std::max({y1, q.y0, q.y1});
      }
      break;
    }
  }
  float px0 = std::numeric_limits<float>::max(), py0 = px0, px1 = std::numeric_limits<float>::lowest(), py1 = px1;
  // All four corners are mapped because a turn can make any of them the outermost.
  for (Vector2 corner : {Vector2{x0, y0}, Vector2{x1, y0}, Vector2{x1, y1}, Vector2{x0, y1}}) {
    const Vector2 p = m.Apply(corner);
    px0 = std::min(px0, p.x), py0 = std::min(py0, p.y), px1 = std::max(px1, p.x), py1 = std::max(py1, p.y);
  }
  if (!std::isfinite(px0) || !std::isfinite(py0) || !std::isfinite(px1) || !std::isfinite(py1))
    return {0, 0, outWidth_, outHeight_};  // nowhere in particular: anywhere
  // A pixel beyond each side, for rounding; kept within what an int holds.
  constexpr float kFar = 1 << 24;
  // Edges at 10.3 and 20.6 become 9 and 22, a width of 13. With both ends held within 2^24, their
  // difference also fits an int.
  const int ix0 = static_cast<int>(std::clamp(std::floor(px0) - 1, -kFar, kFar));
  const int iy0 = static_cast<int>(std::clamp(std::floor(py0) - 1, -kFar, kFar));
  const int ix1 = static_cast<int>(std::clamp(std::ceil(px1) + 1, -kFar, kFar));
  const int iy1 = static_cast<int>(std::clamp(std::ceil(py1) + 1, -kFar, kFar));
  return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

void SdlPainter::FillTriangles(const Affine2D& m, Color color) {
  // Nothing to fill, as when a tessellator produced no triangles.
  if (scratch_.empty()) return;
  SDL_Color c = engine::ToSdl(color);
  vertices_.clear();
  for (Vector2 p : scratch_) vertices_.push_back(Vertex(m.Apply(p), c));
  // A shape of a few triangles is filled as runs of pixels (SdlSpans.h), cheaper then than
  // copying its mask; one of many triangles that stays put is copied from its mask; else its
  // triangles are filled. An opaque colour blended over anything is that colour: drawn without
  // blending, runs are plain fills and SDL's software renderer fills triangles straight into the
  // target instead of going through a scratch surface per triangle, with the same pixels.
  const bool opaque = c.a == 255;
  // At 24 triangles or fewer, that is up to 72 vertices, the runs are used and masks_ is not
  // asked.
  const bool few = vertices_.size() <= 3 * kSpanTriangles;
  SDL_Rect where;
  if (!few) {
    // Null is an ordinary answer, given for example the first time a shape is seen; the triangles
    // are then filled below. The mask already holds the colour and alpha, so the copy needs no
    // tint.
    if (SDL_Texture* mask = masks_.Get(vertices_, c, where)) {
      SDL_RenderCopy(renderer_, mask, nullptr, &where);
      return;
    }
  }
  if (few) {
    const std::vector<SDL_Rect>& runs = spans_.Cover(vertices_, clip_);
    Fill(runs.data(), static_cast<int>(runs.size()), c, !opaque);
    return;
  }
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlPainter::FillRuns(const std::vector<SDL_Rect>& runs, Color color) {
  const SDL_Color c = engine::ToSdl(color);
  Fill(runs.data(), static_cast<int>(runs.size()), c, c.a != 255);
}

void SdlPainter::Fill(const SDL_Rect* rects, int count, SDL_Color c, bool blend) {
  if (count <= 0) return;
  if (target_) {
    // The renderer may batch its commands. Without the flush, an earlier queued copy would land on
    // top of this fill, which writes to the surface at once.
    SDL_RenderFlush(renderer_);  // what the renderer holds back is drawn first
    SdlFills::Fill(target_, rects, count, c, blend);
    return;
  }
  if (!blend) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRects(renderer_, rects, count);
  if (!blend) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Writes into the caller's vector to reuse its storage, and returns that same vector. The result
// is valid until `out` is filled again.
const std::vector<SDL_FPoint>& SdlPainter::Outline(const Shape& shape, Vector2 centre, Vector2 size, int segments,
                                                   const Affine2D& m, std::vector<SDL_FPoint>& out) {
  out.clear();
  for (Vector2 p : ShapeOutline(shape, centre, size, segments)) {
    const Vector2 q = m.Apply(p);
    out.push_back({q.x, q.y});
  }
  return out;
}

bool SdlPainter::DrawConvex(const DrawCommand& c, const Affine2D& m, int segments) {
  const ShapeKind kind = c.shape.kind;
  if ((kind != ShapeKind::Box && kind != ShapeKind::RoundedBox && kind != ShapeKind::Circle) || c.rect.width <= 0 ||
      c.rect.height <= 0) {
    return false;
  }
  const Vector2 centre = c.rect.center(), size = c.rect.size();
  Outline(c.shape, centre, size, segments, m, outer_);
  // The fill spans the whole outline, the rim's part included, so a see-through rim blends over
  // the fill colour.
  if (c.color.a > 0) FillRuns(spans_.Convex(outer_, clip_), c.color);
  const float w = c.shape.outlineWidth;
  if (w <= 0 || c.shape.outline.a <= 0) return true;
  // The rim fades with the shape: an outline alpha of 0.5 on a fill alpha of 0.5 is drawn at 0.25.
  const Color outline = c.shape.outline.WithAlpha(c.shape.outline.a * c.color.a);
  const Vector2 inner{size.x - 2 * w, size.y - 2 * w};
  // The rim takes its width from both sides, so a box 10 wide with a rim of 5 has no inside left.
  if (inner.x <= 0 || inner.y <= 0) {  // all outline
    FillRuns(spans_.Convex(outer_, clip_), outline);
    return true;
  }
  Shape smaller = c.shape;
  // Shrinking the radius by the rim's width keeps the rim even around the corners: a radius of 8
  // with a rim of 3 leaves 5, and a radius of 2 leaves 0.
  smaller.cornerRadius = std::max(0.0f, c.shape.cornerRadius - w);
  // Goes into inner_, since Band needs the outer outline at the same time.
  Outline(smaller, centre, inner, segments, m, inner_);
  FillRuns(spans_.Band(outer_, inner_, clip_), outline);
  return true;
}

void SdlPainter::DrawShape(const DrawCommand& c, const Affine2D& m) {
  int segments = Segments(c.rect, m);
  // Boxes, rounded boxes and circles are filled row by row (SdlSpans.h): one run a row for the
  // shape, two for its rim, a plain fill where the colour is opaque.
  if (DrawConvex(c, m, segments)) return;
  scratch_.clear();
  TessellateShapeFill(c.shape, c.rect, segments, scratch_);
  FillTriangles(m, c.color);
  if (c.shape.outlineWidth > 0 && c.shape.outline.a > 0) {
    // scratch_ carries triangles from the tessellator to FillTriangles, so the fill has to be
    // painted before the rim takes its place.
    scratch_.clear();
    TessellateShapeOutline(c.shape, c.rect, segments, scratch_);
    FillTriangles(m, c.shape.outline.WithAlpha(c.shape.outline.a * c.color.a));
  }
}

void SdlPainter::DrawLine(const DrawCommand& c, const Affine2D& m) {
  scratch_.clear();
  TessellatePolyline(c.points, c.width, c.loop, scratch_);
  FillTriangles(m, c.color);
}

void SdlPainter::DrawQuad(const DrawCommand& c, const Affine2D& m) {
  SDL_Texture* t = textures_.Get(c.texture);
  // Without a texture the quad is left out.
  if (!t) return;
  SDL_Color col = engine::ToSdl(c.color);
  const Rect& r = c.rect;
  // Local y points up while v runs down the image, so the bottom corners take v1 and the top
  // corners v0; swapping them would turn the picture upside down.
  SDL_Vertex v[4] = {Vertex(m.Apply({r.x, r.y}), col, c.u0, c.v1), Vertex(m.Apply({r.xMax(), r.y}), col, c.u1, c.v1),
                     Vertex(m.Apply({r.xMax(), r.yMax()}), col, c.u1, c.v0),
                     Vertex(m.Apply({r.x, r.yMax()}), col, c.u0, c.v0)};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, t, v, 4, kIndices, 6);
}

void SdlPainter::DrawText(const DrawCommand& c, const Affine2D& m) { texts_.Draw(c, m, engine::ToSdl(c.color)); }

}  // namespace engine
