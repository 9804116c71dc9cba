#pragma once
// engine::GlyphAtlas — one texture holding the glyphs of every pixel size of a font. Glyphs are
// coverage images (one alpha byte per pixel) packed into shelves; the atlas starts small and
// doubles (width, then height, in turn) whenever a glyph does not fit, keeping every glyph
// already placed where it was, so it is only as large as what it holds. The texture is white
// with the glyphs' coverage as alpha (tinted by the vertex colour when drawn); it is (re)made
// and updated lazily by texture(), so a text must add all its glyphs before it reads the texture
// and the atlas size. Internal to the SDL backend.
#include <SDL.h>

#include <vector>

namespace engine {

class GlyphAtlas {
 public:
  static constexpr int kStartSize = 128;  // the first texture is kStartSize x kStartSize
  static constexpr int kMaxSize = 4096;   // no side grows past this

  explicit GlyphAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Places a `w` x `h` coverage image (`pitch` bytes per row) with a pixel of space around it;
  // its place goes to `out`. False (logged) when it cannot fit even at the largest size.
  bool Add(int w, int h, const Uint8* coverage, int pitch, SDL_Rect& out);

  // The texture holding every glyph added so far; null (logged) when it cannot be made.
  SDL_Texture* texture();
  int width() const { return width_; }
  int height() const { return height_; }
  // The coverage at (x, y) (0 outside the atlas).
  Uint8 CoverageAt(int x, int y) const;

 private:
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  bool Place(int w, int h, SDL_Rect& out);
  bool Grow();

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  int textureWidth_ = 0, textureHeight_ = 0;
  std::vector<Uint8> coverage_;  // width_ x height_, row by row
  std::vector<Shelf> shelves_;
  SDL_Rect dirty_{};  // the part of the texture behind coverage_; empty when up to date
  std::vector<Uint32> upload_;
};

}  // namespace engine
