/*
 * Mirrors three on/off flags between the asset's fields and the saved preferences. Init reads each
 * stored value and passes it to the matching setter, which updates the field and then the store.
 * The getters read only the field, so they cost no store access.
 */
#include "game/Sound/Config/SettingsConfig.h"

#include "engine/data/TypeRegistry.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Sound/Managers/MusicManager.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::SettingsConfig);

namespace Game {

void SettingsConfig::Describe(engine::Fields<SettingsConfig> f) {
  f.Add("_soundEnabled", &SettingsConfig::_soundEnabled);
  f.Add("_musicEnabled", &SettingsConfig::_musicEnabled);
  f.Add("_hapticEnabled", &SettingsConfig::_hapticEnabled);
}

void SettingsConfig::Init() {
  // The field doubles as the fallback: with no saved key and a field of true, true is applied and
  // then saved, so the key exists from then on.
  SetSoundEnabled(DataManager::GetBool(SaveKeys::soundEnabled, _soundEnabled));
  SetMusicEnabled(DataManager::GetBool(SaveKeys::musicEnabled, _musicEnabled));
  SetHapticEnabled(DataManager::GetBool(SaveKeys::hapticEnabled, _hapticEnabled));
}

bool SettingsConfig::SoundEnabled() { return _soundEnabled; }

bool SettingsConfig::MusicEnabled() { return _musicEnabled; }

bool SettingsConfig::HapticEnabled() { return _hapticEnabled; }

void SettingsConfig::SetSoundEnabled(bool value) {
  _soundEnabled = value;
  DataManager::SetBool(SaveKeys::soundEnabled, value);
}

void SettingsConfig::SetMusicEnabled(bool value) {
  _musicEnabled = value;
  // Init can run before the manager exists; the flag is then only kept, and MusicManager::OnAwake
  // applies it later.
  if (MusicManager::instance) MusicManager::instance->SwitchMusic(value);
  DataManager::SetBool(SaveKeys::musicEnabled, value);
}

void SettingsConfig::SetHapticEnabled(bool value) {
  _hapticEnabled = value;
  DataManager::SetBool(SaveKeys::hapticEnabled, value);
}

}  // namespace Game
