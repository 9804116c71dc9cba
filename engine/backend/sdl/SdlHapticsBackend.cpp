/*
 * Turns a haptic preset into strengths for two motors and a duration, and sends them to one SDL
 * game controller. Open takes a reference on SDL's controller subsystem, which the destructor
 * gives back. Play asks for the pad on each call, so a controller plugged in or swapped since the
 * last preset is found by the next one.
 */
#include "engine/backend/sdl/SdlHapticsBackend.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SdlHapticsBackend> SdlHapticsBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning("haptics: game controllers unavailable ({}); presets are not felt", SDL_GetError());
    return nullptr;
  }
  // The constructor is private, which std::make_unique could not reach.
  return std::unique_ptr<SdlHapticsBackend>(new SdlHapticsBackend());
}

SdlHapticsBackend::~SdlHapticsBackend() {
  // The handle is closed while the subsystem it belongs to is still running.
  if (controller_) SDL_GameControllerClose(controller_);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlHapticsBackend::Rumble SdlHapticsBackend::RumbleOf(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::LightImpact: return {0x2000, 0x4000, 40};
    case HapticPreset::MediumImpact: return {0x5000, 0x7000, 60};
    case HapticPreset::HeavyImpact: return {0xC000, 0xC000, 90};
    case HapticPreset::Selection: return {0x0000, 0x3000, 25};
    case HapticPreset::Success: return {0x3000, 0x8000, 120};
    case HapticPreset::Warning: return {0x7000, 0x5000, 150};
    case HapticPreset::Failure: return {0xB000, 0x6000, 220};
    case HapticPreset::Soft: return {0x1800, 0x1800, 50};
    case HapticPreset::Rigid: return {0x0000, 0xA000, 30};
  }
  // Reached only by a value outside the enumerators: zero strength for zero milliseconds.
  return {0, 0, 0};
}

_SDL_GameController* SdlHapticsBackend::Controller() {
  if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
  // A detached pad's handle is closed and cleared before the scan, so a scan that finds nothing
  // returns null and not the old pointer.
  if (controller_) {
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
  }
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    controller_ = SDL_GameControllerOpen(i);
    if (controller_) break;
  }
  return controller_;
}

void SdlHapticsBackend::Play(HapticPreset preset) {
  _SDL_GameController* pad = Controller();
  if (!pad) return;
  Rumble r = RumbleOf(preset);
  SDL_GameControllerRumble(pad, r.low, r.high, r.durationMs);
}

}  // namespace engine
