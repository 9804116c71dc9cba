/*
 * Gates haptic requests on the settings before handing them to the engine's service.
 */
#include "game/Haptics/Managers/HapticsManager.h"

#include "engine/data/TypeRegistry.h"
#include "engine/haptics/Haptics.h"
#include "game/Haptics/Config/HapticsConfig.h"
#include "game/Sound/Config/SettingsConfig.h"

ENGINE_REGISTER(Game::HapticsManager);

namespace Game {

void HapticsManager::Describe(engine::Fields<HapticsManager> f) {
  Singleton::Describe(f);
  f.Add("hapticsConfig", &HapticsManager::hapticsConfig);
  f.Add("_settingsConfig", &HapticsManager::_settingsConfig);
}

void HapticsManager::PlayHaptics(engine::HapticPreset preset) {
  // The setting is read on each call, so a change applies from the next request on.
  if (_settingsConfig->HapticEnabled()) engine::Haptics::Get().Play(preset);
}

}  // namespace Game
