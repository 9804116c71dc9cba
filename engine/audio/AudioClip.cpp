#include "engine/audio/AudioClip.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

// Out of line: this file holds the type's vtable, so any user of AudioClip links its registration.
AudioClip::~AudioClip() = default;

void AudioClip::Describe(Fields<AudioClip> f) { f.Add("path", &AudioClip::path); }

}  // namespace engine

ENGINE_REGISTER(engine::AudioClip);
