#pragma once
// engine::AudioBackend — the sound device behind the Audio service: loads clip files and plays
// them on voices of a mixer.
//
// Two implementations: NullAudioBackend (silence; records what played, for tests and headless
// runs; the default) and the SDL2_mixer backend in engine/backend/sdl.
//
// Handles: a clip handle names a loaded file, a voice handle names one playback of a clip.
// 0 is "none" for both. Handles are never reused within one backend, so a handle kept after its
// voice ended reads as "not playing" and stopping it does nothing.
// Volumes are in [0, 1]; callers clamp before passing them.
#include <filesystem>
#include <string>

namespace engine {

using ClipHandle = int;
using VoiceHandle = int;

// The result of loading a clip file.
struct LoadedClip {
  ClipHandle handle = 0;  // 0 when the file could not be loaded
  float length = 0;       // seconds; 0 when the backend cannot tell
  std::string error;      // why the load failed (empty on success)
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Loads a WAV or OGG file. `name` is the clip's asset name, for records and messages.
  // Loading the same file twice gives two handles; the Audio service caches per file.
  virtual LoadedClip Load(const std::filesystem::path& file, const std::string& name) = 0;

  // Starts `clip` from its beginning on a free voice. Any number of voices may play at once,
  // the same clip included, up to the mixer's voice count. A looping voice plays until stopped;
  // a one-shot voice ends with its clip. Returns 0 (with one log line) when nothing could start.
  virtual VoiceHandle Play(ClipHandle clip, float volume, bool loop) = 0;

  // Stops a voice at once. Stopping an ended or unknown voice does nothing.
  virtual void Stop(VoiceHandle voice) = 0;

  // True from Play until the voice is stopped or its clip has played out.
  virtual bool IsPlaying(VoiceHandle voice) const = 0;

  // Changes a playing voice's volume; nothing for an ended or unknown voice.
  virtual void SetVolume(VoiceHandle voice, float volume) = 0;
};

}  // namespace engine
