/*
 * Opens one font at the sizes asked for and turns glyphs into atlas cells on first use. GetFace
 * finds or opens a Face, which borrows the atlas of its SdlFont, and Get fills that face's glyph
 * cache. Advance goes through Get, so measuring text also rasterises its glyphs. Faces are kept
 * until the SdlFont is destroyed, and pointers to them stay valid until then.
 */
#include "engine/backend/sdl/SdlFont.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
SdlFont::SdlFont(SDL_Renderer* renderer, std::string path) : path_(std::move(path)), atlas_(renderer) {
  if (!TTF_WasInit() && TTF_Init() != 0) Log::Error("text: TTF_Init failed: {}", TTF_GetError());
}

SdlFont::~SdlFont() {
  for (auto& [size, face] : faces_) {
    if (face->font_) TTF_CloseFont(face->font_);
  }
}

SdlFont::Face* SdlFont::GetFace(int pixels) {
  // Clamping before the lookup lets out-of-range sizes share a face: 2 and 3 both use key 4.
  pixels = std::clamp(pixels, 4, 256);
  auto it = faces_.find(pixels);
  if (it != faces_.end()) return it->second.get();
  // One failed open stops attempts at every size not yet cached, while faces already open are
  // still returned above.
  if (failed_) return nullptr;
  TTF_Font* font = TTF_OpenFont(path_.c_str(), pixels);
  if (!font) {
    Log::Error("text: cannot open font '{}': {}", path_, TTF_GetError());
    failed_ = true;
    return nullptr;
  }
  auto face = std::make_unique<Face>();
  face->font_ = font;
  face->atlas_ = &atlas_;
  face->lineSkip_ = TTF_FontLineSkip(font);
  face->height_ = TTF_FontHeight(font);
  Face* raw = face.get();
  faces_.emplace(pixels, std::move(face));
  return raw;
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
    SDL_Surface* argb = s && s->format->format != SDL_PIXELFORMAT_ARGB8888
                            ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)
                            : s;
    if (argb) {
      // The glyph is white with its coverage as alpha: the atlas keeps the alpha of the pixels
      // it inks, the rows and columns of nothing around them left out.
      auto alpha = [argb](int x, int y) {
        return static_cast<Uint8>(
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch)[x] >> 24);
      };
      // The box starts inverted, so a glyph without ink leaves x1 below x0 and stays undrawn. Ink
      // in columns 2 to 5 gives left 2 and width 4.
      int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
      for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
          if (alpha(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      if (x1 >= x0) {
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        std::vector<Uint8> coverage(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) coverage[static_cast<size_t>(y * w + x)] = alpha(x0 + x, y0 + y);
        g.drawn = atlas_->Add(w, h, coverage.data(), w, g.cell);
        g.left = x0;
        g.top = y0;
      }
      // Without a conversion both pointers name the same surface, which must be freed only once.
      if (argb != s) SDL_FreeSurface(argb);
    }
    if (s) SDL_FreeSurface(s);
  }
  // References into an unordered_map survive rehashing, so the returned glyph stays valid as more
  // are added.
  return glyphs_.emplace(c, g).first->second;
}

int SdlFont::Face::Advance(char32_t previous, char32_t c) {
  int a = Get(c).advance;
  if (previous) a += TTF_GetFontKerningSizeGlyphs32(font_, static_cast<Uint32>(previous), static_cast<Uint32>(c));
  return a;
}

}  // namespace engine
