/*
 * Packs glyph coverage into a buffer in memory and copies it to an SDL texture on demand. Add
 * finds a place, growing the buffer until there is one, then copies the pixels and widens dirty_.
 * texture() uploads just that rectangle, or everything after the size changed. Placed glyphs keep
 * their pixel positions, but coordinates divided by the atlas size go stale when it grows.
 */
#include "engine/backend/sdl/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  // An empty first rectangle means nothing is pending, so the result is the new one alone.
  if (a.w <= 0 || a.h <= 0) return b;
  SDL_Rect out;
  SDL_UnionRect(&a, &b, &out);
  return out;
}

}  // namespace

GlyphAtlas::~GlyphAtlas() {
  // SDL frees a renderer's textures along with it, so the atlas must be destroyed before its
  // renderer.
  if (texture_) SDL_DestroyTexture(texture_);
}

bool GlyphAtlas::Add(int w, int h, const Uint8* coverage, int pitch, SDL_Rect& out) {
  if (w < 1 || h < 1) return false;
  // The spare pixel of spacing counts too, so the largest side accepted is kMaxSize - 1, or 4095.
  if (w + 1 > kMaxSize || h + 1 > kMaxSize) {
    Log::Error("text: a {} x {} glyph is larger than the glyph atlas can grow ({} x {})", w, h, kMaxSize, kMaxSize);
    return false;
  }
  if (width_ == 0) {
    width_ = height_ = kStartSize;
    coverage_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
  }
  // Each failed try doubles one side; the loop ends when the glyph fits or both sides are at the
  // limit.
  while (!Place(w, h, out)) {
    if (!Grow()) {
      Log::Error("text: the glyph atlas is full at {} x {}", width_, height_);
      return false;
    }
  }
  for (int row = 0; row < h; ++row) {
    // The source advances by pitch and the target by width_, which may have just grown, so rows
    // are copied one at a time.
    std::memcpy(&coverage_[static_cast<size_t>(out.y + row) * static_cast<size_t>(width_) + static_cast<size_t>(out.x)],
                coverage + static_cast<ptrdiff_t>(row) * pitch, static_cast<size_t>(w));
  }
  dirty_ = Union(dirty_, out);
  return true;
}

// Shelves hold glyphs of about their height: a glyph goes on the first shelf at most a quarter
// taller than itself with room left, else on a new shelf under the others.
bool GlyphAtlas::Place(int w, int h, SDL_Rect& out) {
  for (Shelf& shelf : shelves_) {
    // A glyph 20 high takes shelves from 20 to 20 + 5 + 1 = 26 high, which limits the space wasted
    // above small glyphs.
    if (shelf.height < h || shelf.height > h + h / 4 + 1 || shelf.x + w + 1 > width_) continue;
    out = {shelf.x, shelf.y, w, h};
    shelf.x += w + 1;
    return true;
  }
  // The new shelf starts one empty row below the last: after a shelf at y 0 with height 20, top is
  // 21.
  int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height + 1;
  if (top + h + 1 > height_ || w + 1 > width_) return false;
  shelves_.push_back({top, h, w + 1});
  out = {0, top, w, h};
  return true;
}

bool GlyphAtlas::Grow() {
  int w = width_, h = height_;
  // Starting at 128 x 128, the sizes run 256 x 128, 256 x 256, 512 x 256 and so on.
  if (w <= h && w < kMaxSize)
    w *= 2;
  else if (h < kMaxSize)
    h *= 2;
  else if (w < kMaxSize)
    w *= 2;
  else
    return false;
  std::vector<Uint8> grown(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  for (int row = 0; row < height_; ++row) {
    // Rows are copied to the new stride, so each pixel keeps its x and y; the added area stays
    // zero.
    std::memcpy(&grown[static_cast<size_t>(row) * static_cast<size_t>(w)],
                &coverage_[static_cast<size_t>(row) * static_cast<size_t>(width_)], static_cast<size_t>(width_));
  }
  coverage_ = std::move(grown);
  width_ = w;
  height_ = h;
  return true;
}

Uint8 GlyphAtlas::CoverageAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return coverage_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

SDL_Texture* GlyphAtlas::texture() {
  if (width_ == 0) return nullptr;
  if (!texture_ || textureWidth_ != width_ || textureHeight_ != height_) {
    // Pointers returned before a growth are dead from here on, so callers must fetch the texture
    // again.
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!texture_) {
      Log::Error("text: cannot make a {} x {} glyph atlas: {}", width_, height_, SDL_GetError());
      textureWidth_ = textureHeight_ = 0;
      return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    textureWidth_ = width_;
    textureHeight_ = height_;
    // A new texture has undefined contents, so all of it must be uploaded.
    dirty_ = {0, 0, width_, height_};
  }
  if (dirty_.w > 0 && dirty_.h > 0) {
    upload_.resize(static_cast<size_t>(dirty_.w) * static_cast<size_t>(dirty_.h));
    for (int row = 0; row < dirty_.h; ++row)
      for (int col = 0; col < dirty_.w; ++col) {
        Uint32 a = CoverageAt(dirty_.x + col, dirty_.y + row);
        // White with the coverage as alpha: coverage 0x80 becomes 0x80ffffff.
        upload_[static_cast<size_t>(row) * static_cast<size_t>(dirty_.w) + static_cast<size_t>(col)] =
            (a << 24) | 0xffffffu;
      }
    SDL_UpdateTexture(texture_, &dirty_, upload_.data(), dirty_.w * 4);
    dirty_ = {};
  }
  return texture_;
}

}  // namespace engine
