#include "engine/backend/sdl/SdlBackend.h"

#include <SDL_image.h>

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
  painter_ = std::make_unique<SdlPainter>(renderer_);
  UpdateScreenSize();
  return true;
}

bool SdlBackend::OpenWindow(const BackendOptions& options) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error("SDL backend: video cannot start: {}", SDL_GetError());
    return false;
  }
  videoInit_ = true;
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) {
    Log::Error("SDL backend: window cannot be made: {}", SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) {
    Log::Warning("SDL backend: no hardware renderer ({}); using the software renderer", SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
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
      case SDL_QUIT:
        Runtime::Get().RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (e.type == SDL_MOUSEBUTTONDOWN) Input::InjectPointerDown(ToScreen(e.button.x, e.button.y));
        else Input::InjectPointerUp(ToScreen(e.button.x, e.button.y));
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
        if (e.type == SDL_FINGERDOWN) Input::InjectTouchDown(id, p);
        else if (e.type == SDL_FINGERMOTION) Input::InjectTouchMove(id, p);
        else Input::InjectTouchUp(id, p);
        break;
      }
      case SDL_TEXTINPUT:
        Input::InjectText(e.text.text);
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_BACKSPACE) Input::InjectKey(TextKey::Backspace);
        else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) Input::InjectKey(TextKey::Submit);
        else if (e.key.keysym.sym == SDLK_ESCAPE) Input::InjectKey(TextKey::Cancel);
        break;
      default:
        break;
    }
  }
}

void SdlBackend::Present(const DrawList& list) {
  if (!painter_) return;
  painter_->Paint(list);
  if (window_) {
    SDL_RenderPresent(renderer_);
    last_ = list;
  }
  presented_ = true;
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
