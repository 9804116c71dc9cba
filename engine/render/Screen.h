#pragma once
// engine::Screen — the size of the screen (the window's drawable area, or the offscreen
// surface) in pixels, and its density. The backend sets them when it opens and whenever the
// window changes size; before that (and in headless tests) the screen is 540 x 960 at an
// unknown density (0). Values belong to the current runtime: a fresh runtime starts from the
// defaults. Main thread only.
namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  static int width();
  static int height();
  static float dpi();  // 0 when unknown

  // For backends and tests. Sizes below 1 pixel are refused with an error line.
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
};

}  // namespace engine
