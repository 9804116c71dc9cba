#pragma once
// engine::SdlHapticsBackend — plays haptic presets as rumble on the first game controller that
// can rumble, when one is connected; without one, presets are only recorded by Haptics.
#include <memory>

#include "engine/haptics/HapticsBackend.h"

struct _SDL_GameController;

namespace engine {

class SdlHapticsBackend final : public HapticsBackend {
 public:
  // Starts SDL's game-controller subsystem; null (and one log line) when it can't start.
  static std::unique_ptr<SdlHapticsBackend> Open();
  ~SdlHapticsBackend() override;

  void Play(HapticPreset preset) override;

  struct Rumble {
    unsigned short low, high;  // motor strengths, 0 to 65535
    unsigned durationMs;
  };
  // The rumble each preset plays.
  static Rumble RumbleOf(HapticPreset preset);

 private:
  SdlHapticsBackend() = default;
  _SDL_GameController* Controller();  // opens the first controller on demand
  _SDL_GameController* controller_ = nullptr;
};

}  // namespace engine
