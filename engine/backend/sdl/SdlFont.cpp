#include "engine/backend/sdl/SdlFont.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
SdlFont::SdlFont(SDL_Renderer* renderer, std::string path) : renderer_(renderer), path_(std::move(path)) {
  if (!TTF_WasInit() && TTF_Init() != 0) Log::Error("text: TTF_Init failed: {}", TTF_GetError());
}

SdlFont::~SdlFont() {
  for (auto& [size, face] : faces_) {
    for (SDL_Texture* t : face->atlases_) SDL_DestroyTexture(t);
    if (face->font_) TTF_CloseFont(face->font_);
  }
}

SdlFont::Face* SdlFont::GetFace(int pixels) {
  pixels = std::clamp(pixels, 4, 256);
  auto it = faces_.find(pixels);
  if (it != faces_.end()) return it->second.get();
  if (failed_) return nullptr;
  TTF_Font* font = TTF_OpenFont(path_.c_str(), pixels);
  if (!font) {
    Log::Error("text: cannot open font '{}': {}", path_, TTF_GetError());
    failed_ = true;
    return nullptr;
  }
  auto face = std::make_unique<Face>();
  face->font_ = font;
  face->renderer_ = renderer_;
  face->lineSkip_ = TTF_FontLineSkip(font);
  face->height_ = TTF_FontHeight(font);
  Face* raw = face.get();
  faces_.emplace(pixels, std::move(face));
  return raw;
}

bool SdlFont::Face::Place(int w, int h, SDL_Rect& out) {
  if (w > kAtlasSize || h > kAtlasSize) return false;
  if (atlases_.empty() || shelfX_ + w > kAtlasSize) {
    shelfX_ = 0;
    shelfY_ += shelfH_;
    shelfH_ = 0;
  }
  if (atlases_.empty() || shelfY_ + h > kAtlasSize) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kAtlasSize,
                                       kAtlasSize);
    if (!t) {
      Log::Error("text: cannot make a glyph atlas: {}", SDL_GetError());
      return false;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    std::vector<Uint32> clear(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    SDL_UpdateTexture(t, nullptr, clear.data(), kAtlasSize * 4);
    atlases_.push_back(t);
    shelfX_ = shelfY_ = shelfH_ = 0;
  }
  out = {shelfX_, shelfY_, w, h};
  shelfX_ += w + 1;
  shelfH_ = std::max(shelfH_, h + 1);
  return true;
}

const SdlFont::Glyph& SdlFont::Face::Get(char32_t c) {
  auto it = glyphs_.find(c);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  Uint32 ch = static_cast<Uint32>(c);
  int minx, maxx, miny, maxy, advance;
  if (TTF_GlyphMetrics32(font_, ch, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = advance;
  if (c != U' ' && c != U'\t') {
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font_, ch, SDL_Color{255, 255, 255, 255});
    if (s) {
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(s);
      if (argb && Place(argb->w, argb->h, g.cell)) {
        g.atlas = atlases_.back();
        SDL_UpdateTexture(g.atlas, &g.cell, argb->pixels, argb->pitch);
      }
      SDL_FreeSurface(argb);
    }
  }
  return glyphs_.emplace(c, g).first->second;
}

int SdlFont::Face::Advance(char32_t previous, char32_t c) {
  int a = Get(c).advance;
  if (previous) a += TTF_GetFontKerningSizeGlyphs32(font_, static_cast<Uint32>(previous), static_cast<Uint32>(c));
  return a;
}

}  // namespace engine
