#pragma once
// engine::AudioClip — a sound asset: a WAV or OGG file in the content folder.
//
//   {"type": "AudioClip", "name": "ButtonClick", "path": "sounds/button_click.wav"}
//
// The asset's name is its stable identity (content and records refer to it). The clip holds no
// samples; the Audio service loads the file the first time the clip plays (or on Audio::Load)
// and keeps it for the runtime's life, one copy per file.
#include <string>

#include "engine/data/Asset.h"
#include "engine/data/Fields.h"

namespace engine {

class AudioClip : public Asset {
 public:
  AudioClip() = default;
  ~AudioClip() override;

  // The file, relative to the content root ("sounds/click.wav"). Absolute paths and paths that
  // climb out of the content root with ".." are refused when loading.
  std::string path;
  // Seconds; 0 while not known. Set when the file is loaded (WAV files always tell); not content.
  float length = 0;

  static void Describe(Fields<AudioClip> f);
};

}  // namespace engine
