/*
 * Turns an effect request into a one-shot clip: PlaySound checks the setting, looks up the entry
 * in SoundConfig and plays it on the source that Start fetched.
 */
#include "game/Sound/Managers/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/TypeRegistry.h"
#include "game/Sound/Config/SettingsConfig.h"
#include "game/Sound/Config/SoundConfig.h"

ENGINE_REGISTER(Game::SoundManager);

namespace Game {

void SoundManager::Describe(engine::Fields<SoundManager> f) {
  Singleton::Describe(f);
  f.Add("_soundConfig", &SoundManager::_soundConfig);
  f.Add("_settingsConfig", &SoundManager::_settingsConfig);
}

void SoundManager::Start() {
  _audioSource = GetComponent<engine::AudioSource>();
  // Set even when no source was found, so a missing source is not mistaken for a call that came
  // too early.
  _started = true;
}

void SoundManager::PlaySound(SoundEffectsEnum soundEffect) {
  if (!_settingsConfig->SoundEnabled() || !_started) return;
  const SoundEffect* entry = _soundConfig->Find(soundEffect);
  if (!entry) return;
  _audioSource->PlayOneShot(entry->clip);
}

}  // namespace Game
