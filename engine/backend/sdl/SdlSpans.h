#pragma once
// engine::SdlSpans — fills shapes the way a scanline rasteriser does: row by row, the pixels whose
// centres lie inside, as horizontal runs that SDL fills as rectangles (a plain memory fill for an
// opaque colour). SDL's software renderer fills each triangle by testing every pixel of its
// bounding box, so a fan of many thin triangles (a circle, a rounded panel, a polygon) costs many
// times its area; the runs cost its area once.
//
// A pixel is covered when its centre lies inside, edges taken half-open (the left and top edges
// in, the right and bottom ones out), so shapes sharing an edge cover each pixel once, and a
// translucent fill blends each pixel once. Rows and columns outside `bounds` are left out.
// Internal to the SDL backend.
#include <SDL.h>

#include <vector>

namespace engine {

class SdlSpans {
 public:
  // The runs covered by the triangle list `vertices` (every three one triangle; renderer pixels)
  // inside `bounds`, top row first; valid until the next call.
  const std::vector<SDL_Rect>& Cover(const std::vector<SDL_Vertex>& vertices, const SDL_Rect& bounds);
  // The runs inside the convex polygon `outline` (renderer pixels, in order, either way round), or
  // with `hole` (a convex polygon inside it) left out: a band such as a panel's rim. One or two
  // runs a row, however many points the outlines have.
  const std::vector<SDL_Rect>& Convex(const std::vector<SDL_FPoint>& outline, const SDL_Rect& bounds);
  const std::vector<SDL_Rect>& Band(const std::vector<SDL_FPoint>& outline, const std::vector<SDL_FPoint>& hole,
                                    const SDL_Rect& bounds);

 private:
  struct Run {
    int from = 0, to = 0;  // pixel columns [from, to)
  };
  // Rows `firstRow_`.. of the polygon's extent: the columns [from, to) each row's centre crosses
  // (from >= to where it crosses nothing). False when the polygon is not finite.
  bool Rows(const std::vector<SDL_FPoint>& outline, const SDL_Rect& bounds, int& firstRow, std::vector<Run>& rows);

  std::vector<SDL_Rect> spans_;
  std::vector<Run> row_, outer_, inner_;
  std::vector<float> lo_, hi_;
};

}  // namespace engine
