#include "engine/backend/sdl/SdlBackend.h"

#include <SDL_image.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

bool WritePng(SDL_Surface* surface, const std::string& path) {
  if (IMG_SavePNG(surface, path.c_str()) != 0) {
    Log::Error("screenshot '{}' cannot be written: {}", path, IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace

SdlBackend::~SdlBackend() { Close(); }

bool SdlBackend::Open(const BackendOptions& options) {
  Close();
  if (options.width < 1 || options.height < 1) {
    Log::Error("SDL backend: {} x {} is not a screen size", options.width, options.height);
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  bool ok = mode_ == Mode::Window ? OpenWindow(options) : OpenOffscreen(options);
  if (!ok) {
    Close();
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // A software renderer's target keeps its pixels between frames (the window's surface stays in
  // this process): only what changed is drawn again. A GPU's back buffer is lost once presented.
  painter_ = std::make_unique<SdlPainter>(
      renderer_, rendererKind_ == Renderer::Software ? SdlPainter::Redraw::Changes : SdlPainter::Redraw::Everything);
  UpdateScreenSize();
  return true;
}

namespace {

// The first hardware render driver, or -1; `gl` tells whether it draws through OpenGL (its window
// must then be made with SDL_WINDOW_OPENGL, or SDL re-creates the window to add it).
int AcceleratedDriver(bool& gl) {
  for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) continue;
    gl = std::string_view(info.name).starts_with("opengl");
    return i;
  }
  return -1;
}

}  // namespace

bool SdlBackend::CreateRenderer(Renderer kind, int driver) {
  const Uint32 flags =
      (kind == Renderer::Software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) | SDL_RENDERER_PRESENTVSYNC;
  renderer_ = SDL_CreateRenderer(window_, driver, flags);
  if (!renderer_) return false;
  if (kind == Renderer::Software) SDL_RenderSetVSync(renderer_, 0);  // SDL may turn its imitation on by itself
  SDL_RendererInfo info;
  vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  rendererKind_ = kind;
  Log::Info("SDL backend: {} renderer '{}'{}", kind == Renderer::Software ? "software" : "hardware", info.name,
            vsync_ ? " with vsync" : "");
  return true;
}

namespace {

// SDL opens the X input method as its video starts (it offers no way to wait for the first text
// field), and libX11 then reads the locale's table of compose sequences, about 10 ms for a UTF-8
// locale, unless it finds its own cache of it: it keeps one in the folder XCOMPOSECACHE names when
// that folder exists (not for root). The cache goes to the user's cache folder, unless the user
// named one; without a folder the table is read as before.
void UseComposeCache() {
  if (std::getenv("XCOMPOSECACHE") || geteuid() == 0) return;
  std::filesystem::path dir;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
    dir = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    dir = std::filesystem::path(home) / ".cache";
  else
    return;
  dir /= "gemroad/compose";
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (!error) setenv("XCOMPOSECACHE", dir.c_str(), 0);
}

}  // namespace

bool SdlBackend::OpenWindow(const BackendOptions& options) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  UseComposeCache();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error("SDL backend: video cannot start: {}", SDL_GetError());
    return false;
  }
  videoInit_ = true;
  wakeEvent_ = SDL_RegisterEvents(1);
  bool gl = false;
  const int accelerated = wantedRenderer_ == Renderer::Accelerated ? AcceleratedDriver(gl) : -1;
  if (wantedRenderer_ == Renderer::Accelerated && accelerated < 0) {
    Log::Warning("SDL backend: no hardware renderer; using the software renderer");
  }
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN | (options.resizable ? SDL_WINDOW_RESIZABLE : 0) |
                 (accelerated >= 0 && gl ? SDL_WINDOW_OPENGL : 0);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) {
    Log::Error("SDL backend: window cannot be made: {}", SDL_GetError());
    return false;
  }
  if (accelerated >= 0 && !CreateRenderer(Renderer::Accelerated, accelerated)) {
    Log::Warning("SDL backend: the hardware renderer cannot start ({}); using the software renderer", SDL_GetError());
  }
  // Without this SDL backs a software-drawn X11 window with an OpenGL texture, starting the GL
  // stack (a software one, with its threads, on a machine without a GPU) the software renderer
  // is chosen to avoid.
  if (!renderer_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!renderer_ && !CreateRenderer(Renderer::Software, -1)) {
    Log::Error("SDL backend: renderer cannot be made: {}", SDL_GetError());
    return false;
  }
  float ddpi = 0;
  dpi_ = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 ? ddpi : 0;
  return true;
}

bool SdlBackend::OpenOffscreen(const BackendOptions& options) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    Log::Error("SDL backend: offscreen surface cannot be made: {}", SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Log::Error("SDL backend: software renderer cannot be made: {}", SDL_GetError());
    return false;
  }
  dpi_ = 0;
  return true;
}

void SdlBackend::Close() {
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  window_ = nullptr;
  surface_ = nullptr;
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  videoInit_ = false;
  presented_ = false;
  shown_ = false;
  stale_ = true;
  vsync_ = false;
}

void SdlBackend::UpdateScreenSize() {
  if (!renderer_) return;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w < 1 || h < 1) return;
  width_ = w;
  height_ = h;
  Screen::SetSize(w, h);
  Screen::SetDpi(dpi_);
}

Vector2 SdlBackend::ToScreen(float x, float y) const {
  int ww = 1, wh = 1;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  float sx = static_cast<float>(width_) / static_cast<float>(ww > 0 ? ww : 1);
  float sy = static_cast<float>(height_) / static_cast<float>(wh > 0 ? wh : 1);
  return {x * sx, static_cast<float>(height_) - y * sy};
}

void SdlBackend::PollEvents() {
  if (!window_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: Runtime::Get().RequestQuit(); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED) {
          stale_ = true;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (e.type == SDL_MOUSEBUTTONDOWN)
          Input::InjectPointerDown(ToScreen(e.button.x, e.button.y));
        else
          Input::InjectPointerUp(ToScreen(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Input::InjectPointerMove(ToScreen(e.motion.x, e.motion.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int id = static_cast<int>(e.tfinger.fingerId & 0x7fffffff);
        Vector2 p{e.tfinger.x * static_cast<float>(width_), (1.0f - e.tfinger.y) * static_cast<float>(height_)};
        if (e.type == SDL_FINGERDOWN)
          Input::InjectTouchDown(id, p);
        else if (e.type == SDL_FINGERMOTION)
          Input::InjectTouchMove(id, p);
        else
          Input::InjectTouchUp(id, p);
        break;
      }
      case SDL_TEXTINPUT: Input::InjectText(e.text.text); break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_BACKSPACE)
          Input::InjectKey(TextKey::Backspace);
        else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
          Input::InjectKey(TextKey::Submit);
        else if (e.key.keysym.sym == SDLK_ESCAPE)
          Input::InjectKey(TextKey::Cancel);
        break;
      default: break;
    }
  }
}

namespace {

bool SameShape(const Shape& a, const Shape& b) {
  return a.kind == b.kind && a.cornerRadius == b.cornerRadius && a.points == b.points && a.innerRatio == b.innerRatio &&
         a.vertices == b.vertices && a.outline == b.outline && a.outlineWidth == b.outlineWidth;
}

bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
  return a.kind == b.kind && a.space == b.space && a.transform == b.transform && a.color == b.color &&
         a.clipped == b.clipped && (!a.clipped || a.clip == b.clip) && a.rect == b.rect && a.texture == b.texture &&
         a.u0 == b.u0 && a.v0 == b.v0 && a.u1 == b.u1 && a.v1 == b.v1 && SameShape(a.shape, b.shape) &&
         a.points == b.points && a.width == b.width && a.loop == b.loop && a.text == b.text &&
         a.fontSize == b.fontSize && a.align == b.align && a.wrap == b.wrap;
}

// Whether two sorted lists draw the same picture (submission order and layers aside: the commands
// are compared in drawing order).
bool SamePicture(const DrawList& a, const DrawList& b) {
  if (a.width != b.width || a.height != b.height || a.hasCamera != b.hasCamera || a.background != b.background ||
      a.size() != b.size()) {
    return false;
  }
  if (a.hasCamera && (a.view != b.view || a.viewport != b.viewport)) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!SameCommand(a.commands()[i], b.commands()[i])) return false;
  }
  return true;
}

}  // namespace

void SdlBackend::Present(const DrawList& list) {
  if (!painter_) return;
  if (window_) {
    const bool first = !shown_;
    if (first) {
      SDL_ShowWindow(window_);
      shown_ = true;
    }
    if (rendererKind_ == Renderer::Software) {
      if (stale_) painter_->Invalidate();
      stale_ = false;
      painter_->SetTarget(SDL_GetWindowSurface(window_));  // made again after a resize
      const std::vector<SDL_Rect>& changed = painter_->Paint(list);
      if (changed.empty()) return;
      // Only the rectangles drawn again go to the display.
      SDL_RenderFlush(renderer_);
      SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
    } else {
      if (!first && !stale_ && SamePicture(list, last_)) return;
      painter_->Paint(list);
      SDL_RenderPresent(renderer_);
      stale_ = false;
    }
    last_ = list;
  } else {
    painter_->SetTarget(surface_);
    painter_->Paint(list);
  }
  ++presents_;
  presented_ = true;
}

void SdlBackend::WaitForEvent(double seconds) {
  if (!window_) return;
  if (seconds < 0) {
    SDL_WaitEvent(nullptr);
    return;
  }
  // Rounded up, so a timed wake-up is never early.
  const double ms = std::ceil(seconds * 1000.0);
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(ms, 3'600'000.0)));
}

void SdlBackend::Wake() {
  if (!wakeEvent_ || wakeEvent_ == static_cast<Uint32>(-1)) return;
  SDL_Event e{};
  e.type = wakeEvent_;
  SDL_PushEvent(&e);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
  if (!presented_) {
    Log::Error("screenshot '{}': no frame has been presented yet", path);
    return false;
  }
  if (surface_) {
    SDL_RenderFlush(renderer_);
    return WritePng(surface_, path);
  }
  // Window mode: draw the last list again into a software surface of the screen's size.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
  bool ok = false;
  if (r) {
    {
      SdlPainter painter(r);
      painter.Paint(last_);
    }
    SDL_RenderFlush(r);
    ok = WritePng(s, path);
    SDL_DestroyRenderer(r);
  } else {
    Log::Error("screenshot '{}': no surface to draw into: {}", path, SDL_GetError());
  }
  if (s) SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine
