#pragma once
// engine::SdlTextPainter — draws text commands from the glyph atlas (SdlFont.h), each laid out
// once while it stays the same (SdlTextLayouts.h), in the command's colour. A text placed by a
// plain translation and scale (upright, not mirrored) is drawn as one copy of each glyph's cell to
// its whole-pixel place, a blit in SDL's software renderer; a turned, sheared or mirrored one as
// textured triangles. Unscaled, the two give the same pixels but at glyph edges, where a copy
// rounds its corners to whole pixels. Scaled, a glyph within a pixel of the size its face was
// rasterised for is copied as it is, where its triangles resample it (dropping or doubling a row
// or a column of a stroke); one further off is stretched. Both keep to the renderer's clip rect.
// Internal to the SDL backend.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/SdlFont.h"
#include "engine/backend/sdl/SdlTextLayouts.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawList.h"

namespace engine {

class SdlTextPainter {
 public:
  enum class Path {
    Fastest,    // glyph copies where the placement allows, else triangles
    Triangles,  // always triangles (what a turned text is drawn with)
  };

  SdlTextPainter(SDL_Renderer* renderer, std::string fontPath);

  // The glyph quads of text command `c` placed by `m` (see Draw), every glyph in the atlas; null
  // when it draws nothing (no text, or no size in pixels).
  const std::vector<SdlTextLayouts::Quad>* Layout(const DrawCommand& c, const Affine2D& m);

  // Draws text command `c` in `color` (its colour as the renderer takes it), placed by `m` (the
  // command's local units, y up, to renderer pixels, y down).
  void Draw(const DrawCommand& c, const Affine2D& m, SDL_Color color, Path path = Path::Fastest);

  // Ends a frame: layouts no longer drawn are dropped (SdlTextLayouts::EndFrame).
  void EndFrame() { layouts_.EndFrame(); }

  SdlFont& font() { return font_; }
  const SdlTextLayouts& layouts() const { return layouts_; }

 private:
  void DrawCopies(const std::vector<SdlTextLayouts::Quad>& quads, const Affine2D& m, SDL_Texture* atlas,
                  SDL_Color color);
  void DrawTriangles(const std::vector<SdlTextLayouts::Quad>& quads, const Affine2D& m, SDL_Texture* atlas,
                     SDL_Color color);

  SDL_Renderer* renderer_;
  SdlFont font_;
  SdlTextLayouts layouts_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
