#pragma once
// engine::SdlShapeMasks — the shapes a painter fills, rasterised once in their colour into
// textures and copied each frame instead of filling their triangles again: SDL's software renderer
// fills a blended triangle through a scratch surface the size of its bounding box, so a rounded
// panel or a circle of many thin triangles costs many times its area, while copying a texture of
// its own colours (no tint to apply) is a plain blit.
//
// A shape is known by its colour and its triangles relative to their bounding box's corner (to
// 1/16 pixel), so the same shape anywhere on the screen uses the same mask: one that stays put,
// and one that only moves (a scrolling layer). A mask holds the shape at the sub-pixel offset it
// first had; drawn at another offset it is placed at the nearest whole pixel (at most half a pixel
// off, where its triangles would have fallen between pixels). A mask is made the frame after one
// in which the shape was drawn (a shape whose form or colour changes every frame, turning, growing
// or fading, never gets one) and dropped once the shape has not been drawn for kKeepFrames frames.
// Internal to the SDL backend.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class SdlShapeMasks {
 public:
  static constexpr int kKeepFrames = 3;
  static constexpr int kMaxSide = 2048;  // shapes larger than this are filled as triangles

  explicit SdlShapeMasks(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlShapeMasks();
  SdlShapeMasks(const SdlShapeMasks&) = delete;
  SdlShapeMasks& operator=(const SdlShapeMasks&) = delete;

  // The mask of the triangle list `vertices` (renderer pixels) filled with `color`, and where it
  // goes; null when the shape has no mask yet (or is too large for one): fill its triangles this
  // time.
  SDL_Texture* Get(const std::vector<SDL_Vertex>& vertices, SDL_Color color, SDL_Rect& where);

  // Ends a frame: masks of shapes not drawn for kKeepFrames frames are dropped.
  void EndFrame();

  size_t masks() const;

 private:
  struct Key {
    int width = 0, height = 0;
    std::uint32_t color = 0;           // RGBA
    std::vector<std::int32_t> points;  // 1/16 pixels from the bounding box's top left corner
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    SDL_Texture* texture = nullptr;
    float offsetX = 0, offsetY = 0;  // where the bounding box's corner sits in the mask
    long long lastFrame = -2;
  };
  SDL_Texture* Make(const Key& key, float offsetX, float offsetY);

  SDL_Renderer* renderer_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  long long frame_ = 0;
  Key scratch_;
};

}  // namespace engine
