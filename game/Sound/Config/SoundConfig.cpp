/*
 * Ties the music clip and the effect list to their data names and finds an effect's entry by
 * scanning the list from the front.
 */
#include "game/Sound/Config/SoundConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::SoundConfig);

namespace Game {

void SoundEffect::Describe(engine::Fields<SoundEffect> f) {
  f.Add("soundEffect", &SoundEffect::soundEffect);
  f.Add("clip", &SoundEffect::clip);
}

void SoundConfig::Describe(engine::Fields<SoundConfig> f) {
  f.Add("bgMusic", &SoundConfig::bgMusic);
  f.Add("soundEffects", &SoundConfig::soundEffects);
}

const SoundEffect* SoundConfig::Find(SoundEffectsEnum effect) const {
  for (const SoundEffect& entry : soundEffects) {
    // Points into soundEffects itself, so the result is valid only while that vector stays
    // unchanged.
    if (entry.soundEffect == effect) return &entry;
  }
  return nullptr;
}

}  // namespace Game
