#pragma once
// engine::AudioSource — a component that plays clips through the runtime's Audio service.
//
// Two ways to play:
// - Play(): the source's own `clip`, from its beginning, looping when `loop` is set. Playing
//   again while it plays restarts it from the beginning (one voice, never two). `loop` and
//   `clip` are read at Play; changing them later affects the next Play.
// - PlayOneShot(clip, volumeScale): a fire-and-forget voice at `volume * volumeScale`. One-shots
//   overlap each other and the Play voice freely; they never loop and never touch `isPlaying`.
//
// Volume and mute: `volume` (clamped to [0, 1] when used) and `mute` apply to every voice of the
// source. A muted source still plays, silently (its voices run and can be unmuted). Changes made
// while voices run reach them in the source's next Update.
//
// The source must be active and enabled to start anything: a Play or PlayOneShot on an inactive
// or disabled source, or without a clip, logs a warning and plays nothing. Deactivating,
// disabling or destroying the source stops everything it plays.
//
// playOnAwake: Play() runs each time the source becomes active and enabled (its OnEnable), when
// it has a clip.
//
// Content: {"type": "AudioSource", "clip": "Music", "loop": true, "volume": 0.6,
//           "playOnAwake": false, "mute": false}  (defaults: no clip, false, 1, false, false)
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  ~AudioSource() override;

  Ref<AudioClip> clip;
  bool loop = false;
  float volume = 1;
  bool playOnAwake = false;
  bool mute = false;

  void Play();
  // Stops the Play voice and every one-shot of this source.
  void Stop();
  // True while the voice started by Play runs, as the backend reports it: until Stop (or the
  // source is switched off), and, unless looping, until the clip has played out.
  bool isPlaying() const;
  void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1);

  static void Describe(Fields<AudioSource> f);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct OneShot {
    VoiceHandle voice;
    float scale;
  };
  bool CanPlay(const Ref<AudioClip>& what, const char* call) const;
  float VolumeFor(float scale) const;
  // Brings running voices up to date with `volume` and `mute` when either changed.
  void ApplyVolume();
  void StopVoices();

  VoiceHandle voice_ = 0;
  std::vector<OneShot> oneShots_;  // may hold ended voices until the next Update
  float appliedVolume_ = 1;        // the volume and mute the running voices were given
  bool appliedMute_ = false;
};

}  // namespace engine
