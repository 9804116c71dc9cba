#pragma once
// The screen density the spare input readers work with: the device's dots per inch, at least 92
// (a screen that reports 0, or less than 92, counts as 92).
#include <algorithm>

#include "engine/platform/Device.h"

namespace Game {

inline float ReaderDpi() { return std::max(engine::Device::Get().screenDpi(), 92.0f); }

}  // namespace Game
