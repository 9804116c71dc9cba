#pragma once
// Game::SoundConfig — the background music and the clip of each sound effect.
//
//   {"type": "SoundConfig", "name": "SoundConfig", "bgMusic": "Music",
//    "soundEffects": [{"soundEffect": "Win", "clip": "Win"}, ...]}
//
// An effect may be missing (it then plays nothing); when it is listed more than once the first
// entry counts.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "game/Sound/SoundEffectsEnum.h"

namespace Game {

struct SoundEffect {
  SoundEffectsEnum soundEffect = SoundEffectsEnum::Win;
  engine::Ref<engine::AudioClip> clip;

  static void Describe(engine::Fields<SoundEffect> f);
};

class SoundConfig : public engine::Asset {
 public:
  engine::Ref<engine::AudioClip> bgMusic;
  std::vector<SoundEffect> soundEffects;

  // The first entry for `effect`; null when there is none.
  const SoundEffect* Find(SoundEffectsEnum effect) const;

  static void Describe(engine::Fields<SoundConfig> f);
};

}  // namespace Game
