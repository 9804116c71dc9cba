#include "engine/backend/sdl/SdlTextPainter.h"

#include <cmath>
#include <cstdlib>

namespace engine {

SdlTextPainter::SdlTextPainter(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), font_(renderer, std::move(fontPath)) {}

const std::vector<SdlTextLayouts::Quad>* SdlTextPainter::Layout(const DrawCommand& c, const Affine2D& m) {
  if (c.text.empty() || c.fontSize <= 0) return nullptr;
  const Vector2 axes = m.AxisScales();
  const float scale = (axes.x + axes.y) * 0.5f;  // renderer pixels per local unit
  const float size = c.fontSize * scale;
  if (!(size >= 0.5f && size < 1e6f)) return nullptr;
  const int pixels = static_cast<int>(std::lround(size));
  SdlFont::Face* face = font_.GetFace(pixels);
  if (!face) return nullptr;
  return &layouts_.Get(c, pixels, *face);
}

void SdlTextPainter::Draw(const DrawCommand& c, const Affine2D& m, SDL_Color color, Path path) {
  const std::vector<SdlTextLayouts::Quad>* layout = Layout(c, m);
  if (!layout || layout->empty()) return;
  const std::vector<SdlTextLayouts::Quad>& quads = *layout;
  SDL_Texture* atlas = font_.atlas().texture();  // after the layout: it may have added glyphs
  if (!atlas) return;
  // Upright and not mirrored: local x grows rightwards, local y upwards (renderer y downwards).
  const bool upright = m.b == 0 && m.c == 0 && m.a > 0 && m.d < 0;
  if (upright && path == Path::Fastest)
    DrawCopies(quads, m, atlas, color);
  else
    DrawTriangles(quads, m, atlas, color);
}

void SdlTextPainter::DrawCopies(const std::vector<SdlTextLayouts::Quad>& quads, const Affine2D& m, SDL_Texture* atlas,
                                SDL_Color color) {
  SDL_SetTextureColorMod(atlas, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(atlas, color.a);
  // A glyph's corner goes to the nearest pixel corner: the pixels whose centres its triangles
  // cover, give or take a row or a column where an edge passes near a centre.
  auto pixel = [](float v) { return static_cast<int>(std::lround(v)); };
  for (const SdlTextLayouts::Quad& q : quads) {
    const int x0 = pixel(m.a * q.x0 + m.tx), x1 = pixel(m.a * q.x1 + m.tx);
    const int y0 = pixel(m.d * q.y0 + m.ty), y1 = pixel(m.d * q.y1 + m.ty);
    if (x1 <= x0 || y1 <= y0) continue;
    SDL_Rect to{x0, y0, x1 - x0, y1 - y0};
    // The face was rasterised for about this size: its glyph is copied as it is, not resampled
    // (which would drop or double a row or a column of its strokes).
    if (std::abs(to.w - q.cell.w) <= 1 && std::abs(to.h - q.cell.h) <= 1) {
      to.w = q.cell.w;
      to.h = q.cell.h;
    }
    SDL_RenderCopy(renderer_, atlas, &q.cell, &to);
  }
  SDL_SetTextureColorMod(atlas, 255, 255, 255);
  SDL_SetTextureAlphaMod(atlas, 255);
}

void SdlTextPainter::DrawTriangles(const std::vector<SdlTextLayouts::Quad>& quads, const Affine2D& m,
                                   SDL_Texture* atlas, SDL_Color color) {
  const float du = 1.0f / static_cast<float>(font_.atlas().width()),
              dv = 1.0f / static_cast<float>(font_.atlas().height());
  auto vertex = [&](float x, float y, float u, float v) -> SDL_Vertex {
    const Vector2 p = m.Apply({x, y});
    return {{p.x, p.y}, color, {u, v}};
  };
  vertices_.clear();
  for (const SdlTextLayouts::Quad& q : quads) {
    const float u0 = static_cast<float>(q.cell.x) * du, u1 = static_cast<float>(q.cell.x + q.cell.w) * du;
    const float v0 = static_cast<float>(q.cell.y) * dv, v1 = static_cast<float>(q.cell.y + q.cell.h) * dv;
    const SDL_Vertex a = vertex(q.x0, q.y0, u0, v0), b = vertex(q.x1, q.y0, u1, v0);
    const SDL_Vertex cc = vertex(q.x1, q.y1, u1, v1), d = vertex(q.x0, q.y1, u0, v1);
    vertices_.insert(vertices_.end(), {a, b, cc, a, cc, d});
  }
  SDL_RenderGeometry(renderer_, atlas, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

}  // namespace engine
