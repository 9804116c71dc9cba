/*
 * Keeps one screen record per runtime and checks new values before storing them.
 */
#include "engine/render/Screen.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct ScreenState {
  int width = Screen::kDefaultWidth, height = Screen::kDefaultHeight;
  float dpi = 0;
};

ScreenState& State() { return Runtime::Get().Service<ScreenState>(); }

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }

void Screen::SetSize(int width, int height) {
  // A refused size changes neither value: 0 x 960 keeps the old width and height alike.
  if (width < 1 || height < 1) {
    Log::Error("Screen::SetSize: {} x {} is not a screen size; keeping {} x {}", width, height, State().width,
               State().height);
    return;
  }
  State().width = width;
  State().height = height;
}

void Screen::SetDpi(float dpi) {
  // Zero passes because it means unknown. The isfinite test is needed for NaN, since NaN < 0 is
  // false.
  if (!std::isfinite(dpi) || dpi < 0) {
    Log::Error("Screen::SetDpi: {} is not a density; keeping {}", dpi, State().dpi);
    return;
  }
  State().dpi = dpi;
}

}  // namespace engine
