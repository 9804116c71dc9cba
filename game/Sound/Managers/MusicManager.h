#pragma once
// Game::MusicManager — plays the one looping background track (SoundConfig::bgMusic).
//
// In its creation step it takes the audio source of its own object and applies the music flag:
// SwitchMusic(SettingsConfig::MusicEnabled()).
// SwitchMusic(play): sets the source to loop the background music; `true` starts it from the
// beginning (also when it is already playing), `false` stops it. Called by the creation step and
// by the music setting whenever it changes. On an object without an audio source it logs one
// error (once per manager) and does nothing.
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Utils/Singleton.h"

namespace engine {
class AudioSource;
}

namespace Game {

class SoundConfig;
class SettingsConfig;

class MusicManager : public Singleton<MusicManager> {
 public:
  void SwitchMusic(bool play);

  static void Describe(engine::Fields<MusicManager> f);

 protected:
  void OnAwake() override;

 private:
  // Takes the audio source of the own object; false (logged once) when there is none.
  bool TakeAudioSource();

  engine::Ref<SoundConfig> _soundConfig;
  engine::Ref<SettingsConfig> _settingsConfig;
  engine::Ref<engine::AudioSource> _audioSource;
  bool _reportedMissingSource = false;
};

}  // namespace Game
