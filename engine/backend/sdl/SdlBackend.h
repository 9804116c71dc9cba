#pragma once
// engine::SdlBackend — the SDL2 platform: a window, or an offscreen software surface.
//
// Window mode (the game): a resizable, high-dpi aware window of the requested size; a hardware
// renderer when there is one, else SDL's software renderer. Screen size is the drawable size in
// pixels (larger than the window on high-dpi displays), density from the display. Mouse, touch and
// text events go to engine::Input (screen pixels, y up); SDL's mouse events synthesised from
// touches are dropped (the touches themselves arrive). Closing the window requests quit.
//
// Offscreen mode (headless runs with screenshots, tests, benchmarks): no window, no display and
// no video subsystem needed; frames are drawn by the software renderer into a surface of the
// requested size, input comes only from Input::Inject*, and the density is 0 (unknown).
//
// Sound is not part of it: SdlAudioBackend (SDL2_mixer) is the Audio service's device.
//
// SaveScreenshot writes the last presented frame as PNG (SDL2_image). In window mode it draws a
// copy of the last draw list with the software renderer, since a window's back buffer is not
// readable once presented.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlPainter.h"
#include "engine/render/Backend.h"
#include "engine/render/DrawList.h"

namespace engine {

class SdlBackend : public Backend {
 public:
  enum class Mode { Window, Offscreen };

  explicit SdlBackend(Mode mode = Mode::Window) : mode_(mode) {}
  ~SdlBackend() override;

  bool Open(const BackendOptions& options) override;
  void Close() override;
  void PollEvents() override;
  void Present(const DrawList& list) override;
  Vector2Int screenSize() const override { return {width_, height_}; }
  float dpi() const override { return dpi_; }
  bool SaveScreenshot(const std::string& path) override;

  Mode mode() const { return mode_; }
  // The offscreen surface (null in window mode or when closed); ARGB8888.
  SDL_Surface* surface() const { return surface_; }

 private:
  bool OpenWindow(const BackendOptions& options);
  bool OpenOffscreen(const BackendOptions& options);
  void UpdateScreenSize();
  Vector2 ToScreen(float windowX, float windowY) const;  // window coordinates -> screen pixels

  Mode mode_;
  bool videoInit_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  std::unique_ptr<SdlPainter> painter_;
  DrawList last_;  // window mode: a copy of the list last presented, for screenshots
  bool presented_ = false;
  int width_ = 0, height_ = 0;
  float dpi_ = 0;
};

}  // namespace engine
