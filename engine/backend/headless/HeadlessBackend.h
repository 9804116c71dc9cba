#pragma once
// engine::HeadlessBackend — runs frames with no window, no display, no audio device and no
// drawing: for tests, the e2e runs and `--headless` without a screenshot. Input comes only from
// engine::Input's injection calls (tests and scripted runs queue pointer samples there; the input
// phase applies them). Present keeps only counts of what it was given; SaveScreenshot is refused
// (the SDL backend's offscreen mode draws headless frames to pixels).
#include "engine/render/Backend.h"

namespace engine {

class HeadlessBackend : public Backend {
 public:
  // Sets Screen to the requested size and an unknown density (0).
  bool Open(const BackendOptions& options) override;
  void Close() override { open_ = false; }
  void PollEvents() override {}
  void Present(const DrawList& list) override;
  Vector2Int screenSize() const override { return size_; }
  float dpi() const override { return 0; }
  bool SaveScreenshot(const std::string& path) override;

  long long framesPresented() const { return frames_; }
  std::size_t lastCommandCount() const { return lastCommands_; }

 private:
  bool open_ = false;
  Vector2Int size_{540, 960};
  long long frames_ = 0;
  std::size_t lastCommands_ = 0;
};

}  // namespace engine
