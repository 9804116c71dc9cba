#pragma once
// engine::SdlPainter — draws a sorted DrawList onto an SDL renderer (a window's or a software
// surface's). Boxes, rounded boxes and circles (and their rims) are filled row by row as runs of
// pixels, polygons and lines of a few triangles too (SdlSpans.h); other shapes that stay put or
// only move are copied from masks (SdlShapeMasks.h), and the rest filled as triangles. Images come
// from PNG files, text from the glyph atlas, laid out once while the text stays the same
// (SdlTextLayouts.h). Internal to the SDL backend; it does not present.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/SdlFont.h"
#include "engine/backend/sdl/SdlShapeMasks.h"
#include "engine/backend/sdl/SdlSpans.h"
#include "engine/backend/sdl/SdlTextLayouts.h"
#include "engine/backend/sdl/SdlTextures.h"
#include "engine/core/Color.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawList.h"

namespace engine {

class SdlPainter {
 public:
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  explicit SdlPainter(SDL_Renderer* renderer, std::string fontPath = kFontPath);

  // Clears the target and draws `list` over it. The list's screen is stretched to the
  // renderer's output when their sizes differ (a resize between building and drawing).
  void Paint(const DrawList& list);

 private:
  // Triangle lists up to this many triangles are filled as runs of pixels.
  static constexpr size_t kSpanTriangles = 24;

  void SetClip(const DrawList& list, const DrawCommand& c);
  void DrawShape(const DrawCommand& c, const Affine2D& m);
  // Draws `c` row by row when it is a box, rounded box or circle; false when it is not.
  bool DrawConvex(const DrawCommand& c, const Affine2D& m, int segments);
  // The outline of `shape` fitted to `centre`/`size`, mapped by `m` into renderer pixels.
  static const std::vector<SDL_FPoint>& Outline(const Shape& shape, Vector2 centre, Vector2 size, int segments,
                                                const Affine2D& m, std::vector<SDL_FPoint>& out);
  void FillRuns(const std::vector<SDL_Rect>& runs, Color color);
  void DrawLine(const DrawCommand& c, const Affine2D& m);
  void DrawQuad(const DrawCommand& c, const Affine2D& m);
  void DrawText(const DrawCommand& c, const Affine2D& m);
  // Fills the triangles of `scratch_` mapped by `m`.
  void FillTriangles(const Affine2D& m, Color color);
  SDL_Rect ToSdl(const Rect& r) const;

  SDL_Renderer* renderer_;
  SdlTextures textures_;
  SdlFont font_;
  SdlTextLayouts texts_;
  SdlShapeMasks masks_;
  SdlSpans spans_;
  std::vector<Vector2> scratch_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_FPoint> outer_, inner_;
  Affine2D toPixels_;
  Affine2D unturned_;  // see TurnedCircle  // screen pixels (y up) -> renderer pixels (y down)
  int outWidth_ = 0, outHeight_ = 0;
  SDL_Rect clip_{};  // renderer pixels the command being drawn may touch
};

}  // namespace engine
