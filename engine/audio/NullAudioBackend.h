#pragma once
// engine::NullAudioBackend — silence that keeps books: the default backend of the Audio service,
// used by tests and headless runs.
//
// It checks clip files as a real device would (the file must exist and be a WAV or OGG file),
// reads a WAV file's length from its header, and records every voice it starts. Voices follow
// the unscaled clock (engine::Time): a one-shot voice of a clip of known length ends once that
// many seconds have passed since it started; a looping voice, or one of unknown length (OGG),
// plays until stopped.
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// One voice started, as recorded at its start.
struct PlayedSound {
  std::string clip;  // the clip's asset name
  bool loop = false;
  float volume = 0;  // at the start
  double time = 0;   // unscaled seconds at the start
  VoiceHandle voice = 0;
};

class NullAudioBackend final : public AudioBackend {
 public:
  LoadedClip Load(const std::filesystem::path& file, const std::string& name) override;
  VoiceHandle Play(ClipHandle clip, float volume, bool loop) override;
  void Stop(VoiceHandle voice) override;
  bool IsPlaying(VoiceHandle voice) const override;
  void SetVolume(VoiceHandle voice, float volume) override;

  // Every voice started since construction or the last ClearPlayed, in start order.
  const std::vector<PlayedSound>& played() const { return played_; }
  void ClearPlayed() { played_.clear(); }

  // The current volume of a playing voice; 0 for an ended or unknown one.
  float VolumeOf(VoiceHandle voice) const;
  // The clip names of the voices playing now, in start order.
  std::vector<std::string> Playing() const;

 private:
  struct Clip {
    std::string name;
    float length;
  };
  struct Voice {
    VoiceHandle handle;
    ClipHandle clip;
    bool loop;
    float volume;
    double start;
  };
  const Voice* Find(VoiceHandle voice) const;
  bool Ended(const Voice& voice) const;
  void Prune();

  std::vector<Clip> clips_;    // handle h is clips_[h - 1]
  std::vector<Voice> voices_;  // started and not known to have ended, in start order
  std::vector<PlayedSound> played_;
  VoiceHandle nextVoice_ = 1;
};

}  // namespace engine
