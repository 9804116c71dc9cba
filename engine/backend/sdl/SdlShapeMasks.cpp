/*
 * Keeps ready-painted textures of triangle shapes, so a shape that is drawn again in the same form
 * and colour can be copied. Get builds a key from the vertices relative to their top left corner,
 * which makes it independent of position, and has Make paint a texture only when the same key was
 * also asked for in the frame before. EndFrame advances the frame count that this test and the
 * removal of unused entries rest on, so it must be called once a frame.
 */
#include "engine/backend/sdl/SdlShapeMasks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kSubpixels = 16;

}  // namespace

SdlShapeMasks::~SdlShapeMasks() {
  for (auto& [key, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

size_t SdlShapeMasks::KeyHash::operator()(const Key& k) const {
  size_t h = static_cast<size_t>(k.width) * 73856093u ^ static_cast<size_t>(k.height) * 19349663u ^
             static_cast<size_t>(k.color) * 83492791u;
  for (std::int32_t p : k.points) h ^= static_cast<size_t>(p) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

// Entries without a texture, such as shapes asked for only once, are not counted.
size_t SdlShapeMasks::masks() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e.second.texture; }));
}

SDL_Texture* SdlShapeMasks::Get(const std::vector<SDL_Vertex>& vertices, SDL_Color color, SDL_Rect& where) {
  if (vertices.empty()) return nullptr;
  float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
  for (const SDL_Vertex& v : vertices) {
    if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return nullptr;
    x0 = std::min(x0, v.position.x);
    y0 = std::min(y0, v.position.y);
    x1 = std::max(x1, v.position.x);
    y1 = std::max(y1, v.position.y);
  }
  // Too large, or too far off the screen for pixel coordinates in an int.
  constexpr float kFar = 1 << 24;
  if (x1 - x0 > kMaxSide || y1 - y0 > kMaxSide || std::fabs(x0) > kFar || std::fabs(y0) > kFar) return nullptr;
  // Room for the shape at any sub-pixel offset, and for the pixel its far edge touches.
  scratch_.width = static_cast<int>(std::ceil(x1 - x0)) + 2;
  scratch_.height = static_cast<int>(std::ceil(y1 - y0)) + 2;
  scratch_.color = static_cast<std::uint32_t>(color.r) << 24 | static_cast<std::uint32_t>(color.g) << 16 |
                   static_cast<std::uint32_t>(color.b) << 8 | color.a;
  scratch_.points.clear();
  for (const SDL_Vertex& v : vertices) {
    scratch_.points.push_back(static_cast<std::int32_t>(std::lround((v.position.x - x0) * kSubpixels)));
    scratch_.points.push_back(static_cast<std::int32_t>(std::lround((v.position.y - y0) * kSubpixels)));
  }
  auto [it, added] = entries_.try_emplace(scratch_);
  Entry& entry = it->second;
  // A second request within the same frame does not pass this test, so a shape that changes each
  // frame costs an entry but no texture.
  if (!entry.texture && entry.lastFrame == frame_ - 1) {
    // The fraction is painted into the mask and taken off again when placing it: a left edge at
    // 10.25 gives an offset of 0.25 and a copy at x 10. Moved to 30.25, the same mask is copied at
    // 30.
    entry.offsetX = x0 - std::floor(x0);
    entry.offsetY = y0 - std::floor(y0);
    entry.texture = Make(it->first, entry.offsetX, entry.offsetY);
  }
  entry.lastFrame = frame_;
  if (!entry.texture) return nullptr;
  where = {static_cast<int>(std::lround(x0 - entry.offsetX)), static_cast<int>(std::lround(y0 - entry.offsetY)),
           it->first.width, it->first.height};
  return entry.texture;
}

SDL_Texture* SdlShapeMasks::Make(const Key& key, float offsetX, float offsetY) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* raster = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  SDL_Texture* texture = nullptr;
  if (raster) {
    // Pixels outside the triangles must stay fully transparent, or the copy would paint the mask's
    // whole rectangle.
    SDL_FillRect(surface, nullptr, 0);
    const SDL_Color color{static_cast<Uint8>(key.color >> 24), static_cast<Uint8>(key.color >> 16),
                          static_cast<Uint8>(key.color >> 8), static_cast<Uint8>(key.color)};
    std::vector<SDL_Vertex> filled;
    filled.reserve(key.points.size() / 2);
    for (size_t i = 0; i + 1 < key.points.size(); i += 2) {
      filled.push_back({{static_cast<float>(key.points[i]) / kSubpixels + offsetX,
                         static_cast<float>(key.points[i + 1]) / kSubpixels + offsetY},
                        color,
                        {0, 0}});
    }
    // The colour is stored with its alpha as it is; blending happens once, when the mask is
    // copied.
    SDL_SetRenderDrawBlendMode(raster, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(raster, nullptr, filled.data(), static_cast<int>(filled.size()), nullptr, 0);
    // The raster's drawing must have reached the surface before the texture is made from it.
    SDL_RenderFlush(raster);
    SDL_DestroyRenderer(raster);
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
  }
  if (texture)
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  else
    Log::Error("shapes: cannot make a {} x {} mask: {}", key.width, key.height, SDL_GetError());
  // The texture has its own copy of the pixels, so the surface can go.
  if (surface) SDL_FreeSurface(surface);
  return texture;
}

void SdlShapeMasks::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastFrame > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      // erase returns the next entry, which keeps the loop valid after a removal.
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
