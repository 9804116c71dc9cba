#include "engine/backend/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Tessellate.h"

namespace engine {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

SDL_Vertex Vertex(Vector2 p, SDL_Color c, float u = 0, float v = 0) { return {{p.x, p.y}, c, {u, v}}; }

int Segments(const Rect& r, const Affine2D& m) {
  Vector2 s = m.AxisScales();
  float radius = std::max(std::fabs(r.width) * s.x, std::fabs(r.height) * s.y) * 0.5f;
  return std::clamp(static_cast<int>(radius / 3.0f) + 12, 12, 72);
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), textures_(renderer), font_(renderer, std::move(fontPath)), masks_(renderer) {}

SDL_Rect SdlPainter::ToSdl(const Rect& r) const {
  Vector2 a = toPixels_.Apply(r.min()), b = toPixels_.Apply(r.max());
  int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))), x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
  int y0 = static_cast<int>(std::floor(std::min(a.y, b.y))), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void SdlPainter::Paint(const DrawList& list) {
  SDL_GetRendererOutputSize(renderer_, &outWidth_, &outHeight_);
  float sx = list.width > 0 ? static_cast<float>(outWidth_) / static_cast<float>(list.width) : 1.0f;
  float sy = list.height > 0 ? static_cast<float>(outHeight_) / static_cast<float>(list.height) : 1.0f;
  toPixels_ = {sx, 0, 0, -sy, 0, static_cast<float>(outHeight_)};

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (list.hasCamera) {
    SDL_Color bg = engine::ToSdl(list.background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_Rect viewport = ToSdl(list.viewport);
    SDL_RenderFillRect(renderer_, &viewport);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  for (const DrawCommand& c : list.commands()) {
    if (c.space == DrawSpace::World && !list.hasCamera) continue;
    if (c.color.a <= 0 && !(c.kind == DrawKind::Shape && c.shape.outlineWidth > 0)) continue;
    SetClip(list, c);
    Affine2D m = toPixels_ * list.ScreenTransform(c);
    switch (c.kind) {
      case DrawKind::Shape: DrawShape(c, m); break;
      case DrawKind::Line: DrawLine(c, m); break;
      case DrawKind::Quad: DrawQuad(c, m); break;
      case DrawKind::Text: DrawText(c, m); break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.EndFrame();
  masks_.EndFrame();
}

void SdlPainter::SetClip(const DrawList& list, const DrawCommand& c) {
  bool clip = c.clipped || c.space == DrawSpace::World;
  clip_ = {0, 0, outWidth_, outHeight_};
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  Rect area = c.space == DrawSpace::World ? list.viewport : c.clip;
  if (c.space == DrawSpace::World && c.clipped) area = Rect::Intersect(area, c.clip);
  SDL_Rect r = ToSdl(area);
  if (r.w == 0 || r.h == 0) r = {-1, -1, 1, 1};  // nothing visible; SDL treats an empty rect as "no clip"
  SDL_RenderSetClipRect(renderer_, &r);
  if (!SDL_IntersectRect(&clip_, &r, &clip_)) clip_ = {0, 0, 0, 0};
}

void SdlPainter::FillTriangles(const Affine2D& m, Color color) {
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
  const bool few = vertices_.size() <= 3 * kSpanTriangles;
  SDL_Rect where;
  if (!few) {
    if (SDL_Texture* mask = masks_.Get(vertices_, c, where)) {
      SDL_RenderCopy(renderer_, mask, nullptr, &where);
      return;
    }
  }
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (few) {
    const std::vector<SDL_Rect>& runs = spans_.Cover(vertices_, clip_);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (!runs.empty()) SDL_RenderFillRects(renderer_, runs.data(), static_cast<int>(runs.size()));
  } else {
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  }
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlPainter::FillRuns(const std::vector<SDL_Rect>& runs, Color color) {
  if (runs.empty()) return;
  const SDL_Color c = engine::ToSdl(color);
  if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRects(renderer_, runs.data(), static_cast<int>(runs.size()));
  if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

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
  if (c.color.a > 0) FillRuns(spans_.Convex(outer_, clip_), c.color);
  const float w = c.shape.outlineWidth;
  if (w <= 0 || c.shape.outline.a <= 0) return true;
  const Color outline = c.shape.outline.WithAlpha(c.shape.outline.a * c.color.a);
  const Vector2 inner{size.x - 2 * w, size.y - 2 * w};
  if (inner.x <= 0 || inner.y <= 0) {  // all outline
    FillRuns(spans_.Convex(outer_, clip_), outline);
    return true;
  }
  Shape smaller = c.shape;
  smaller.cornerRadius = std::max(0.0f, c.shape.cornerRadius - w);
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
  if (!t) return;
  SDL_Color col = engine::ToSdl(c.color);
  const Rect& r = c.rect;
  SDL_Vertex v[4] = {Vertex(m.Apply({r.x, r.y}), col, c.u0, c.v1), Vertex(m.Apply({r.xMax(), r.y}), col, c.u1, c.v1),
                     Vertex(m.Apply({r.xMax(), r.yMax()}), col, c.u1, c.v0),
                     Vertex(m.Apply({r.x, r.yMax()}), col, c.u0, c.v0)};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, t, v, 4, kIndices, 6);
}

void SdlPainter::DrawText(const DrawCommand& c, const Affine2D& m) {
  if (c.text.empty() || c.fontSize <= 0) return;
  Vector2 axes = m.AxisScales();
  float scale = (axes.x + axes.y) * 0.5f;  // renderer pixels per local unit
  int pixels = static_cast<int>(std::lround(c.fontSize * scale));
  if (pixels < 1) return;
  SdlFont::Face* face = font_.GetFace(pixels);
  if (!face) return;
  const std::vector<SdlTextLayouts::Quad>& quads = texts_.Get(c, pixels, *face);
  if (quads.empty()) return;
  SDL_Texture* atlas = font_.atlas().texture();  // after the layout: it may have added glyphs
  if (!atlas) return;
  const float du = 1.0f / static_cast<float>(font_.atlas().width()),
              dv = 1.0f / static_cast<float>(font_.atlas().height());
  SDL_Color col = engine::ToSdl(c.color);
  vertices_.clear();
  for (const SdlTextLayouts::Quad& q : quads) {
    float u0 = static_cast<float>(q.cell.x) * du, u1 = static_cast<float>(q.cell.x + q.cell.w) * du;
    float v0 = static_cast<float>(q.cell.y) * dv, v1 = static_cast<float>(q.cell.y + q.cell.h) * dv;
    SDL_Vertex a = Vertex(m.Apply({q.x0, q.y0}), col, u0, v0), b = Vertex(m.Apply({q.x1, q.y0}), col, u1, v0);
    SDL_Vertex cc = Vertex(m.Apply({q.x1, q.y1}), col, u1, v1), d = Vertex(m.Apply({q.x0, q.y1}), col, u0, v1);
    vertices_.insert(vertices_.end(), {a, b, cc, a, cc, d});
  }
  SDL_RenderGeometry(renderer_, atlas, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

}  // namespace engine
