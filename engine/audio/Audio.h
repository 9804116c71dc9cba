#pragma once
// engine::Audio — the runtime's sound service: one per runtime (Runtime::Service<Audio>()),
// holding the backend and the clips loaded through it.
//
// The backend is a NullAudioBackend until SetBackend installs another (the SDL front end installs
// the SDL2_mixer backend at start-up). Install it before anything plays: voices started on the
// previous backend are forgotten.
//
// Opening a real sound device takes a while (0.1 s and more), so a front end opens it on another
// thread (AudioDeviceOpener.h) and installs it with HandOver once it is ready, while the game plays
// on the silent backend meanwhile. HandOver keeps what plays: each looping voice still playing goes
// on, from its beginning, on the new backend at its current volume (the music); one-shots still
// playing are let go (they were heard as silence). The voice handles Play returns are the
// service's own, so a handle taken before a hand-over still names its voice after it.
//
// Clip files are loaded once per file, on first use, from the content root (engine::Content).
// A clip whose file cannot be loaded (missing, unreadable, not audio, a path outside the content
// root) logs one error naming the clip, the file and the reason, the first time only; after that
// it plays nothing, silently.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioClip;
class NullAudioBackend;

class Audio {
 public:
  Audio();
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The current runtime's service.
  static Audio& Get();

  // Replaces the backend (null: back to a fresh NullAudioBackend) and forgets loaded clips and
  // voices.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  // Replaces the backend with `device` (null: nothing changes), keeping the looping voices (above).
  void HandOver(std::unique_ptr<AudioBackend> device);
  AudioBackend& backend() { return *backend_; }
  // The backend as a NullAudioBackend (its record of what played); null for any other backend.
  NullAudioBackend* recorder() const;

  // Loads the clip's file unless loaded already and sets `clip.length` when the backend knows it.
  // Returns the backend's handle, 0 when the file cannot be loaded.
  ClipHandle Load(AudioClip& clip);

  // Starts the clip from its beginning on a new voice (see AudioBackend::Play); 0 when nothing
  // plays. Volume is clamped to [0, 1]; a NaN volume logs and plays at 0.
  VoiceHandle Play(AudioClip& clip, float volume, bool loop);
  void Stop(VoiceHandle voice);
  bool IsPlaying(VoiceHandle voice) const;
  void SetVolume(VoiceHandle voice, float volume);

  // [0, 1]; NaN → 0 with one log line naming `where`.
  static float ClampVolume(float volume, const char* where);

 private:
  struct File {
    ClipHandle handle = 0;
    float length = 0;
  };
  // A voice started and not known to have ended, under the handle Play gave out.
  struct Voice {
    VoiceHandle played = 0;  // the backend's handle
    std::string path, clip;  // the clip's file and name, to start it again on another backend
    float volume = 0;
    bool loop = false;
  };
  const File& LoadFile(const std::string& path, const std::string& name);
  // The backend's handle of a voice still playing; 0 for an ended or unknown one.
  VoiceHandle Playing(VoiceHandle voice) const;
  void ForgetEnded();

  std::unique_ptr<AudioBackend> backend_;
  std::unordered_map<std::string, File> files_;  // by the clip's path; failures kept as handle 0
  std::map<VoiceHandle, Voice> voices_;          // in start order
  VoiceHandle nextVoice_ = 1;
};

}  // namespace engine
