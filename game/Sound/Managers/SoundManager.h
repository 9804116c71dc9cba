#pragma once
// Game::SoundManager — plays the game's one-shot sound effects.
//
// PlaySound(effect): when the settings' SoundEnabled is on, plays once, on the audio source of
// the manager's own object, the clip of the first SoundConfig entry for `effect`; effects overlap
// freely. Nothing plays when sound is off, when no entry matches, or before the manager's first
// frame (it takes its audio source then). An object without an audio source fails the request
// with engine::MissingReference.
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Sound/SoundEffectsEnum.h"
#include "game/Utils/Singleton.h"

namespace engine {
class AudioSource;
}

namespace Game {

class SoundConfig;
class SettingsConfig;

class SoundManager : public Singleton<SoundManager> {
 public:
  void PlaySound(SoundEffectsEnum soundEffect);

  static void Describe(engine::Fields<SoundManager> f);

 protected:
  void Start() override;

 private:
  engine::Ref<SoundConfig> _soundConfig;
  engine::Ref<SettingsConfig> _settingsConfig;
  engine::Ref<engine::AudioSource> _audioSource;
  bool _started = false;
};

}  // namespace Game
