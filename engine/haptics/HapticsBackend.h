#pragma once
// engine::HapticsBackend — where played presets go to be felt. A window backend implements it
// (for example with game-controller rumble); without one, playing a preset only records it.
#include "engine/haptics/HapticPreset.h"

namespace engine {

class HapticsBackend {
 public:
  virtual ~HapticsBackend() = default;
  // Called on the main thread for every preset played, in order.
  virtual void Play(HapticPreset preset) = 0;
};

}  // namespace engine
