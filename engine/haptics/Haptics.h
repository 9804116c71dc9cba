#pragma once
// engine::Haptics — the runtime's haptics service: plays named presets.
//
// - Play(preset) appends the preset to the record, then hands it to the backend, if one is
//   set. The default is no backend: nothing is felt, the preset is still recorded.
// - The record keeps every preset played since the service was made (or last cleared), in
//   order; tests read it. The game's own settings decide whether to call Play at all.
// - A backend that throws is logged (the preset stays recorded); Play never throws.
// - Main thread only.
#include <memory>
#include <vector>

#include "engine/haptics/HapticPreset.h"
#include "engine/haptics/HapticsBackend.h"

namespace engine {

class Haptics {
 public:
  // The current runtime's service.
  static Haptics& Get();

  void Play(HapticPreset preset);

  // Replaces the backend; nullptr returns to the default (nothing is felt).
  void SetBackend(std::unique_ptr<HapticsBackend> backend);
  HapticsBackend* backend() const { return backend_.get(); }

  const std::vector<HapticPreset>& played() const { return played_; }
  void ClearPlayed() { played_.clear(); }

 private:
  std::unique_ptr<HapticsBackend> backend_;
  std::vector<HapticPreset> played_;
};

}  // namespace engine
