/*
 * Drives one audio source from the music flag. OnAwake finds the source and applies the flag, and
 * later changes arrive through SwitchMusic, which sets up loop and clip on each call before it
 * plays or stops.
 */
#include "game/Sound/Managers/MusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/Sound/Config/SettingsConfig.h"
#include "game/Sound/Config/SoundConfig.h"

ENGINE_REGISTER(Game::MusicManager);

namespace Game {

void MusicManager::Describe(engine::Fields<MusicManager> f) {
  Singleton::Describe(f);
  f.Add("_soundConfig", &MusicManager::_soundConfig);
  f.Add("_settingsConfig", &MusicManager::_settingsConfig);
}

void MusicManager::OnAwake() {
  TakeAudioSource();
  SetStatus(Status::Ready);
  // A settings load that ran before this manager existed skipped SwitchMusic, so the flag is
  // applied here.
  SwitchMusic(_settingsConfig->MusicEnabled());
}

bool MusicManager::TakeAudioSource() {
  _audioSource = GetComponent<engine::AudioSource>();
  if (_audioSource) return true;
  if (!_reportedMissingSource) {
    _reportedMissingSource = true;
    engine::Log::Error("MusicManager on '{}': the object has no AudioSource, so no music can play", name());
  }
  return false;
}

void MusicManager::SwitchMusic(bool play) {
  // While the source is missing, each call looks for it again, so one added later is picked up.
  if (!_audioSource && !TakeAudioSource()) return;
  _audioSource->loop = true;
  _audioSource->clip = _soundConfig->bgMusic;
  if (play)
    _audioSource->Play();
  else
    _audioSource->Stop();
}

}  // namespace Game
