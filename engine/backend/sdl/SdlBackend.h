#pragma once
// engine::SdlBackend — the SDL2 platform: a window, or an offscreen software surface.
//
// Window mode (the game): a resizable, high-dpi aware window of the requested size, made once
// (with the flags its renderer needs, so SDL never re-creates it) and kept hidden until the first
// Present, so the first picture the player sees is a drawn frame. The renderer is SDL's software
// renderer (Renderer::Software: no GL stack is started, the cheaper choice on a machine without a
// GPU) or the first hardware one (Renderer::Accelerated), falling back to software when there is
// none; only the hardware one is asked for vsync (vsync() says whether it is on). Screen size is the drawable size in
// pixels (larger than the window on high-dpi displays), density from the display. Mouse, touch and
// text events go to engine::Input (screen pixels, y up); SDL's mouse events synthesised from
// touches are dropped (the touches themselves arrive). Closing the window requests quit.
//
// Presenting in window mode draws only a picture that changed: a draw list equal to the one last
// presented is skipped, unless the window lost its pixels (shown, exposed, resized) since. The
// software renderer draws into the window's surface, which keeps its pixels: only the rectangles
// where the list changed are drawn again (SdlPainter::Redraw::Changes) and handed to the display;
// a hardware renderer draws the whole list. Offscreen, too, only what changed is drawn again.
// presentCount() counts the frames drawn. For a main loop that sleeps: WaitForEvent blocks until
// an event is queued or the timeout passes (the event stays queued for PollEvents), and Wake, safe
// from any thread, ends such a wait.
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
  enum class Renderer { Software, Accelerated };

  explicit SdlBackend(Mode mode = Mode::Window, Renderer renderer = Renderer::Software)
      : mode_(mode), wantedRenderer_(renderer) {}
  ~SdlBackend() override;

  bool Open(const BackendOptions& options) override;
  void Close() override;
  void PollEvents() override;
  void Present(const DrawList& list) override;
  Vector2Int screenSize() const override { return {width_, height_}; }
  float dpi() const override { return dpi_; }
  bool SaveScreenshot(const std::string& path) override;

  Mode mode() const { return mode_; }
  // The renderer in use (window mode; Software offscreen) and whether presents wait for vsync.
  Renderer renderer() const { return rendererKind_; }
  bool vsync() const { return vsync_; }
  long long presentCount() const { return presents_; }

  // Window mode: waits until an event is queued or `seconds` pass (< 0: no timeout).
  void WaitForEvent(double seconds);
  // Ends a WaitForEvent from any thread.
  void Wake();
  // The offscreen surface (null in window mode or when closed); ARGB8888.
  SDL_Surface* surface() const { return surface_; }
  // The window (null offscreen or when closed).
  SDL_Window* window() const { return window_; }

 private:
  bool OpenWindow(const BackendOptions& options);
  bool OpenOffscreen(const BackendOptions& options);
  void UpdateScreenSize();
  Vector2 ToScreen(float windowX, float windowY) const;  // window coordinates -> screen pixels

  bool CreateRenderer(Renderer kind, int driver);

  Mode mode_;
  Renderer wantedRenderer_;
  Renderer rendererKind_ = Renderer::Software;
  bool vsync_ = false;
  bool shown_ = false;  // window mode: the window is shown at the first present
  bool stale_ = true;   // window mode: the window's pixels are lost; the next present draws
  long long presents_ = 0;
  Uint32 wakeEvent_ = 0;  // SDL user event type for Wake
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
