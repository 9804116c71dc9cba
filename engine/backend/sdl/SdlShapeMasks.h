#pragma once
// engine::SdlShapeMasks — the coverage of the shapes a painter fills, rasterised once into white
// textures (alpha: covered or not) and copied each frame, tinted by the shape's colour, instead of
// filling their triangles again: SDL's software renderer fills a blended triangle through a
// scratch surface the size of its bounding box, so a rounded panel or a circle of many thin
// triangles costs many times its area.
//
// A shape is known by its triangles relative to the pixel grid (to 1/16 pixel): the same shape
// drawn at another whole-pixel position uses the same mask. A mask is made the second frame in a
// row that a shape is drawn (a shape that moves every frame never gets one) and dropped once the
// shape has not been drawn for kKeepFrames frames. Internal to the SDL backend.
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

  // The mask of the triangle list `vertices` (renderer pixels) and where it goes; null when the
  // shape has no mask yet (or is too large for one): fill its triangles this time.
  SDL_Texture* Get(const std::vector<SDL_Vertex>& vertices, SDL_Rect& where);

  // Ends a frame: masks of shapes not drawn for kKeepFrames frames are dropped.
  void EndFrame();

  size_t masks() const;

 private:
  struct Key {
    int width = 0, height = 0;
    std::vector<std::int32_t> points;  // 1/16 pixels from the mask's top left corner
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    SDL_Texture* texture = nullptr;
    long long lastFrame = 0;
  };
  SDL_Texture* Make(const Key& key);

  SDL_Renderer* renderer_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  long long frame_ = 0;
  Key scratch_;
};

}  // namespace engine
