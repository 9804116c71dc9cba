#pragma once
// engine::SdlAudioBackend — the AudioBackend over SDL2_mixer: clips are decoded whole into
// memory at load (WAV and OGG), each voice plays on one mixer channel.
//
// Open() starts SDL's audio subsystem and the default device. Without a device (a server, a
// container, a CI runner) it logs one warning and returns a NullAudioBackend instead, so the game
// runs on in silence with the same voice rules. Only one SdlAudioBackend may be open at a time.
//
// Voices: a handle names one playback on one channel; when the channel is taken by a later voice
// or stopped, the old handle reads as not playing. When every channel is busy Play logs a
// warning and returns 0.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend final : public AudioBackend {
 public:
  // The SDL2_mixer backend with `voices` mixer channels, or silence when no device opens.
  static std::unique_ptr<AudioBackend> Open(int voices = 32);
  ~SdlAudioBackend() override;

  LoadedClip Load(const std::filesystem::path& file, const std::string& name) override;
  VoiceHandle Play(ClipHandle clip, float volume, bool loop) override;
  void Stop(VoiceHandle voice) override;
  bool IsPlaying(VoiceHandle voice) const override;
  void SetVolume(VoiceHandle voice, float volume) override;

 private:
  explicit SdlAudioBackend(int voices);
  int ChannelOf(VoiceHandle voice) const;  // -1 when the voice no longer holds a channel

  struct Clip {
    Mix_Chunk* chunk;
    std::string name;
  };
  std::vector<Clip> clips_;                  // handle h is clips_[h - 1]
  std::vector<VoiceHandle> channelVoices_;   // the voice last started on each channel
  VoiceHandle nextVoice_ = 1;
};

}  // namespace engine
