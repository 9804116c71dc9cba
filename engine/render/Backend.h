#pragma once
// engine::Backend — what the engine needs from a platform: a surface to draw on, input, and a
// way to learn that the user wants to quit. The render system (RenderSystem.h) drives it:
// PollEvents in the input phase of each frame, Present at the end of the render phase.
//
// Implementations: HeadlessBackend (engine/backend/headless: nothing drawn, input injected by
// tests) and SdlBackend (engine/backend/sdl: a window, or an offscreen software surface).
#include <string>

#include "engine/core/Vector.h"

namespace engine {

class DrawList;

struct BackendOptions {
  std::string title = "Gemroad";
  int width = 540;  // requested size in screen pixels; the screen may end up another size
  int height = 960;
  bool resizable = true;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Makes the surface and sets Screen's size and density. Returns false, with a log line
  // saying what failed, when it cannot; the backend is then unusable.
  virtual bool Open(const BackendOptions& options) = 0;
  // Releases the surface; Open may be called again. Harmless when not open.
  virtual void Close() = 0;

  // Hands pending platform events to the engine: pointer and touch events to the input module,
  // size changes to Screen, and a close request to Runtime::RequestQuit.
  virtual void PollEvents() = 0;
  // Draws a sorted draw list and shows it.
  virtual void Present(const DrawList& list) = 0;

  virtual Vector2Int screenSize() const = 0;
  virtual float dpi() const = 0;

  // Writes the last presented frame to `path` as PNG. Returns false with a log line when the
  // backend keeps no pixels or the file cannot be written.
  virtual bool SaveScreenshot(const std::string& path) = 0;
};

}  // namespace engine
