#pragma once
// Game::SettingsConfig — the shared settings asset: sound effects, music and haptics on or off.
//
//   {"type": "SettingsConfig", "name": "SettingsConfig",
//    "_soundEnabled": true, "_musicEnabled": true, "_hapticEnabled": true}
//
// The asset's own values are the defaults for missing preference keys ("soundEnabled",
// "musicEnabled", "hapticEnabled", bools stored as 1 or 0); a new asset has all three true.
//
// Init() loads the three flags, in this order: sound, music, haptics, each set through its setter
// to the stored value (default: the field), so each is also written back to the store. It runs
// when the asset loads; calling it again reloads.
//
// Setters write the field and then the store at once; SetMusicEnabled also switches the music,
// between the two, when the music manager exists: MusicManager::SwitchMusic(value), which
// restarts the track whenever the value is true. Managers read the flag at the moment they play.
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"

namespace Game {

class SettingsConfig : public engine::Asset {
 public:
  bool SoundEnabled();
  bool MusicEnabled();
  bool HapticEnabled();
  void SetSoundEnabled(bool value);
  void SetMusicEnabled(bool value);
  void SetHapticEnabled(bool value);

  void Init();
  void OnLoaded() override { Init(); }

  static void Describe(engine::Fields<SettingsConfig> f);

 private:
  bool _soundEnabled = true;
  bool _musicEnabled = true;
  bool _hapticEnabled = true;
};

}  // namespace Game
