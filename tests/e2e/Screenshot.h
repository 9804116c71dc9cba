#pragma once
// Screenshots of the shipped game for the e2e tests: an offscreen SDL renderer that draws the
// harness's frames while it lives, and pixel reads at the camera's screen points.
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Vector.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderSystem.h"

namespace e2e {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

using Image = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The pixel at a screen point (origin at the bottom-left, as Camera::WorldToScreenPoint gives).
// A point outside the image reads as no colour at all ({-1, -1, -1}).
inline Rgb PixelAt(SDL_Surface* s, engine::Vector2 screen) {
  const int x = static_cast<int>(screen.x), y = s->h - 1 - static_cast<int>(screen.y);
  if (screen.x < 0 || screen.y < 0 || x >= s->w || y < 0) return {-1, -1, -1};
  Uint32 px = 0;
  const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  std::memcpy(&px, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  Uint8 r, g, b, a;
  SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
  return {r, g, b};
}

// The distinct colours on a grid of every `step` pixels.
inline size_t ColourCount(SDL_Surface* s, int step) {
  std::set<Uint32> colours;
  for (int y = 0; y < s->h; y += step)
    for (int x = 0; x < s->w; x += step) {
      const Rgb p = PixelAt(s, {static_cast<float>(x), static_cast<float>(y)});
      colours.insert(static_cast<Uint32>(p.r << 16 | p.g << 8 | p.b));
    }
  return colours.size();
}

// The pixels on every second row and column inside `r` (screen points) that `counts` accepts.
inline int CountIn(SDL_Surface* s, const engine::Rect& r, const std::function<bool(const Rgb&)>& counts) {
  int n = 0;
  for (float y = r.yMin(); y < r.yMax(); y += 2)
    for (float x = r.xMin(); x < r.xMax(); x += 2) n += counts(PixelAt(s, {x, y}));
  return n;
}
inline bool White(const Rgb& p) { return p.r > 200 && p.g > 200 && p.b > 200; }

class OffscreenScreen {
 public:
  OffscreenScreen() : opened_(backend_.Open({})) {
    if (opened_) engine::RenderSystem::Get().SetBackend(&backend_);
  }
  ~OffscreenScreen() {
    if (opened_) engine::RenderSystem::Get().SetBackend(nullptr);
  }
  OffscreenScreen(const OffscreenScreen&) = delete;
  OffscreenScreen& operator=(const OffscreenScreen&) = delete;

  bool opened() const { return opened_; }
  // Saves the last frame as <build folder>/<file> and reads it back; empty when either fails.
  Image Shoot(const std::string& file) {
    const std::string path = (std::filesystem::path(GQ_BUILD_DIR) / file).string();
    if (!backend_.SaveScreenshot(path)) return {nullptr, SDL_FreeSurface};
    return {IMG_Load(path.c_str()), SDL_FreeSurface};
  }

 private:
  engine::SdlBackend backend_{engine::SdlBackend::Mode::Offscreen};
  bool opened_;
};

}  // namespace e2e
