#pragma once
// Game::HapticsManager — plays haptic presets through the engine's haptics service.
//
// PlayHaptics(preset): when the settings' HapticEnabled is on, plays `preset`
// (engine::Haptics::Get().Play); otherwise nothing. `hapticsConfig` holds the preset of each event.
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/haptics/HapticPreset.h"
#include "game/Utils/Singleton.h"

namespace Game {

class HapticsConfig;
class SettingsConfig;

class HapticsManager : public Singleton<HapticsManager> {
 public:
  engine::Ref<HapticsConfig> hapticsConfig;

  void PlayHaptics(engine::HapticPreset preset);

  static void Describe(engine::Fields<HapticsManager> f);

 private:
  engine::Ref<SettingsConfig> _settingsConfig;
};

}  // namespace Game
