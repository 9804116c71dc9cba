#pragma once
// engine::SdlFont — one TrueType font at every pixel size the frame asks for, with the glyphs
// rasterised once into one glyph atlas (GlyphAtlas.h) that every size shares. Internal to the SDL
// backend.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include "engine/backend/sdl/GlyphAtlas.h"

namespace engine {

class SdlFont {
 public:
  // A glyph's cell in the atlas: the pixels it inks of the line-height box whose left edge is at
  // the pen and whose top is the line's top (`left`, `top` its place in that box), so a glyph
  // drawn at (pen x + left, line top - top) sits on the line's baseline.
  struct Glyph {
    bool drawn = false;  // false for glyphs that ink nothing (spaces)
    SDL_Rect cell{};
    int left = 0, top = 0;
    int advance = 0;
  };

  // One pixel size of the font.
  class Face {
   public:
    int lineSkip() const { return lineSkip_; }
    int height() const { return height_; }
    const Glyph& Get(char32_t c);
    // Advance of `c` after `previous` (0: none), kerning included.
    int Advance(char32_t previous, char32_t c);

   private:
    friend class SdlFont;
    TTF_Font* font_ = nullptr;
    GlyphAtlas* atlas_ = nullptr;
    int lineSkip_ = 0, height_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
  };

  SdlFont(SDL_Renderer* renderer, std::string path);
  ~SdlFont();
  SdlFont(const SdlFont&) = delete;
  SdlFont& operator=(const SdlFont&) = delete;

  // The face of `pixels` per em (clamped to 4..256); null when the font file cannot be opened
  // (logged once).
  Face* GetFace(int pixels);

  // The atlas of every face's glyphs.
  GlyphAtlas& atlas() { return atlas_; }

 private:
  std::string path_;
  GlyphAtlas atlas_;
  std::map<int, std::unique_ptr<Face>> faces_;
  bool failed_ = false;
};

}  // namespace engine
