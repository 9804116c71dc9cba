#pragma once
// engine::SdlPainter — draws a sorted DrawList onto an SDL renderer (a window's or a software
// surface's). Boxes, rounded boxes and circles (and their rims) are filled row by row as runs of
// pixels, polygons and lines of a few triangles too (SdlSpans.h); other shapes that stay put or
// only move are copied from masks (SdlShapeMasks.h), and the rest filled as triangles. Images come
// from PNG files, texts from the glyph atlas (SdlTextPainter.h). Internal to the SDL backend; it
// does not present.
//
// A painter whose target keeps its pixels from one Paint to the next (a software surface, a
// software renderer's window) may redraw only what changed (Redraw::Changes): the rectangles where
// this list's commands differ from the last one's (SdlDamage.h) are cleared and the commands that
// touch them drawn again, in order, clipped to them; when they cover most of the screen, or the
// screen, camera viewport or background changed, the whole screen is drawn. A target that loses
// its pixels (a window exposed or resized) calls Invalidate. Redraw::Everything draws the whole
// list each time (a target such as a GPU's back buffer, whose pixels are gone once presented).
// Either way, what an opaque box drawn later covers whole is not drawn (nor cleared) below it.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/SdlDamage.h"
#include "engine/backend/sdl/SdlFills.h"
#include "engine/backend/sdl/SdlShapeMasks.h"
#include "engine/backend/sdl/SdlSpans.h"
#include "engine/backend/sdl/SdlTextPainter.h"
#include "engine/backend/sdl/SdlTextures.h"
#include "engine/core/Color.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawList.h"

namespace engine {

class SdlPainter {
 public:
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  enum class Redraw { Everything, Changes };
  // Drawn more than this share of the screen, a frame is drawn whole.
  static constexpr float kWholeShare = 0.6f;

  explicit SdlPainter(SDL_Renderer* renderer, Redraw redraw = Redraw::Everything, std::string fontPath = kFontPath);

  // Draws `list` (cleared to black, the camera's viewport to its background): all of it, or with
  // Redraw::Changes what differs from the last Paint. Returns the rectangles drawn again (renderer
  // pixels, rows down, not overlapping), empty when nothing changed; valid until the next Paint.
  // The list's screen is stretched to the renderer's output when their sizes differ (a resize
  // between building and drawing).
  const std::vector<SDL_Rect>& Paint(const DrawList& list);
  // The surface the renderer draws into, when the painter may fill its pixels itself (SdlFills.h:
  // a software renderer's surface); null (the default): everything goes through the renderer.
  void SetTarget(SDL_Surface* surface) { target_ = SdlFills::Supports(surface) ? surface : nullptr; }
  // The target lost its pixels: the next Paint draws the whole list.
  void Invalidate() { whole_ = true; }

 private:
  // Triangle lists up to this many triangles are filled as runs of pixels.
  static constexpr size_t kSpanTriangles = 24;

  // A command the list draws: its place in the list and the renderer pixels it may touch.
  struct Drawn {
    size_t index = 0;
    SDL_Rect bounds{}, clip{};
  };
  // Where `c` is drawn: local units -> renderer pixels, moved to the nearest whole pixel.
  Affine2D Placement(const DrawList& list, const DrawCommand& c) const;
  // The renderer pixels `c` may be drawn into: its clip, the camera's viewport, the output.
  SDL_Rect ClipOf(const DrawList& list, const DrawCommand& c) const;
  // The renderer pixels `c` may touch, placed by `m` (before clipping); empty when none.
  SDL_Rect Bounds(const DrawCommand& c, const Affine2D& m);
  // The pixels `c`, placed by `m` and clipped to `clip`, surely paints over with an opaque colour:
  // an opaque box that is not turned, less a pixel on each side; empty for anything else.
  SDL_Rect Cover(const DrawCommand& c, const Affine2D& m, const SDL_Rect& clip) const;
  // Clears `area` and draws the recorded commands that touch it, clipped to it, but for what a
  // later cover hides.
  void PaintArea(const DrawList& list, const SDL_Rect& area);
  void DrawShape(const DrawCommand& c, const Affine2D& m);
  // Draws `c` row by row when it is a box, rounded box or circle; false when it is not.
  bool DrawConvex(const DrawCommand& c, const Affine2D& m, int segments);
  // The outline of `shape` fitted to `centre`/`size`, mapped by `m` into renderer pixels.
  static const std::vector<SDL_FPoint>& Outline(const Shape& shape, Vector2 centre, Vector2 size, int segments,
                                                const Affine2D& m, std::vector<SDL_FPoint>& out);
  void FillRuns(const std::vector<SDL_Rect>& runs, Color color);
  // Fills `count` rectangles with `c`, replacing or blending (SdlFills.h), into the target.
  void Fill(const SDL_Rect* rects, int count, SDL_Color c, bool blend);
  void DrawLine(const DrawCommand& c, const Affine2D& m);
  void DrawQuad(const DrawCommand& c, const Affine2D& m);
  void DrawText(const DrawCommand& c, const Affine2D& m);
  // Fills the triangles of `scratch_` mapped by `m`.
  void FillTriangles(const Affine2D& m, Color color);
  SDL_Rect ToSdl(const Rect& r) const;

  SDL_Renderer* renderer_;
  Redraw redraw_;
  SDL_Surface* target_ = nullptr;
  SdlTextures textures_;
  SdlTextPainter texts_;
  SdlShapeMasks masks_;
  SdlSpans spans_;
  std::vector<Vector2> scratch_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_FPoint> outer_, inner_;
  Affine2D toPixels_;
  Affine2D unturned_;  // see TurnedCircle  // screen pixels (y up) -> renderer pixels (y down)
  int outWidth_ = 0, outHeight_ = 0;
  SDL_Rect clip_{};  // renderer pixels the command being drawn may touch
  SdlDamage damage_;
  std::vector<Drawn> drawn_;  // this frame's commands that draw something, in order
  struct Covering {
    size_t drawn = 0;  // index into drawn_
    SDL_Rect cover{};
  };
  std::vector<Covering> covers_;  // in drawing order
  std::vector<SDL_Rect> areas_;
  bool whole_ = true;  // the next Paint draws everything
  // What the last Paint drew the list over.
  struct Frame {
    int outWidth = 0, outHeight = 0, width = 0, height = 0;
    bool hasCamera = false;
    Rect viewport;
    Color background;
    bool operator==(const Frame&) const = default;
  } frame_;
};

}  // namespace engine
