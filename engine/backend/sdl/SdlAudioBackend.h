#pragma once
// engine::SdlAudioBackend — the Audio service's sound device through SDL2_mixer (the contract is
// AudioBackend.h): WAV and OGG clips loaded whole, played on the mixer's channels.
//
// Open makes the device (44.1 kHz stereo, 32 voices at once); null, with a warning, when the
// machine has no usable audio device: the caller then keeps the silent NullAudioBackend. Only one
// backend may be open at a time (SDL2_mixer has one device). A voice handle stays tied to its
// channel: once the channel is reused by another voice, the old handle reads as ended.
#include <SDL_mixer.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
 public:
  static constexpr int kVoices = 32;

  static std::unique_ptr<SdlAudioBackend> Open();
  // Open, from a thread of the caller's own (AudioDeviceOpener's) that ends afterwards: SDL's
  // storage for that thread (its error text) is released too, as SDL does only for its threads.
  static std::unique_ptr<SdlAudioBackend> OpenOnWorkerThread();
  ~SdlAudioBackend() override;

  LoadedClip Load(const std::filesystem::path& file, const std::string& name) override;
  VoiceHandle Play(ClipHandle clip, float volume, bool loop) override;
  void Stop(VoiceHandle voice) override;
  bool IsPlaying(VoiceHandle voice) const override;
  void SetVolume(VoiceHandle voice, float volume) override;

 private:
  SdlAudioBackend() = default;
  // The channel `voice` still owns, or -1.
  int ChannelOf(VoiceHandle voice) const;

  std::unordered_map<ClipHandle, Mix_Chunk*> clips_;
  std::unordered_map<VoiceHandle, int> voices_;
  std::vector<VoiceHandle> channelOwner_ = std::vector<VoiceHandle>(kVoices, 0);
  ClipHandle nextClip_ = 1;
  VoiceHandle nextVoice_ = 1;
  int bytesPerSecond_ = 0;
};

}  // namespace engine
