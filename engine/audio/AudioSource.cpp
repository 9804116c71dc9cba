/*
 * Maps one component's settings onto a main voice and a list of one-shots held by the Audio
 * service. Play and PlayOneShot pass CanPlay first, then start at a volume from VolumeFor. Update
 * carries later changes of volume and mute to the voices, then drops ended one-shots. Stop,
 * OnDisable and the destructor all end in StopVoices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
namespace {

// NaN differs from itself, so a plain comparison would see a change on each Update and log the
// clamp warning again.
bool SameVolume(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

// Audio::Get goes through the current runtime, hence the check that one exists.
AudioSource::~AudioSource() {
  // A source destroyed without OnDisable (never enabled, or played from another component's
  // Awake before its own) must not leave a looping voice behind.
  if (Runtime::Exists()) StopVoices();
}

void AudioSource::Play() {
  if (!CanPlay(clip, "Play")) return;
  Audio& audio = Audio::Get();
  // Harmless when voice_ is 0 or has ended: Audio::Stop ignores handles it does not know, and its
  // own start at 1.
  audio.Stop(voice_);
  voice_ = audio.Play(*clip, VolumeFor(1), loop);
}

void AudioSource::Stop() { StopVoices(); }

bool AudioSource::isPlaying() const { return voice_ != 0 && Audio::Get().IsPlaying(voice_); }

void AudioSource::PlayOneShot(Ref<AudioClip> shot, float volumeScale) {
  if (!CanPlay(shot, "PlayOneShot")) return;
  Audio& audio = Audio::Get();
  std::erase_if(oneShots_, [&](const OneShot& s) { return !audio.IsPlaying(s.voice); });
  // The unclamped scale is stored so the volume can be worked out again when `volume` or `mute`
  // changes.
  if (VoiceHandle v = audio.Play(*shot, VolumeFor(volumeScale), false)) oneShots_.push_back({v, volumeScale});
}

void AudioSource::Describe(Fields<AudioSource> f) {
  f.Add("clip", &AudioSource::clip);
  f.Add("loop", &AudioSource::loop);
  f.Add("volume", &AudioSource::volume);
  f.Add("playOnAwake", &AudioSource::playOnAwake);
  f.Add("mute", &AudioSource::mute);
}

void AudioSource::OnEnable() {
  // Testing the clip here spares a source without one the warning from CanPlay.
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { StopVoices(); }

void AudioSource::Update() {
  // voice_ keeps its handle after the clip plays out, so this shortcut applies only before a Play
  // or after StopVoices.
  if (voice_ == 0 && oneShots_.empty()) return;
  ApplyVolume();
  Audio& audio = Audio::Get();
  std::erase_if(oneShots_, [&](const OneShot& s) { return !audio.IsPlaying(s.voice); });
}

bool AudioSource::CanPlay(const Ref<AudioClip>& what, const char* call) const {
  if (!what) {
    Log::Warning("AudioSource::{} on '{}': no clip", call, name());
    return false;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource::{} on '{}': the source is inactive or disabled; '{}' not played", call, name(),
                 what->name());
    return false;
  }
  return true;
}

float AudioSource::VolumeFor(float scale) const {
  if (mute) return 0;
  // Clamps before scaling: volume 2 with scale 0.5 gives 0.5, not 1. The product may exceed 1, as
  // 0.5 times 3 does; Audio clamps it again.
  return Audio::ClampVolume(volume, "AudioSource volume") * scale;
}

void AudioSource::ApplyVolume() {
  if (SameVolume(appliedVolume_, volume) && appliedMute_ == mute) return;
  appliedVolume_ = volume;
  appliedMute_ = mute;
  Audio& audio = Audio::Get();
  if (voice_ != 0) audio.SetVolume(voice_, VolumeFor(1));
  for (const OneShot& s : oneShots_) audio.SetVolume(s.voice, VolumeFor(s.scale));
}

void AudioSource::StopVoices() {
  if (voice_ == 0 && oneShots_.empty()) return;
  Audio& audio = Audio::Get();
  audio.Stop(voice_);
  voice_ = 0;
  for (const OneShot& s : oneShots_) audio.Stop(s.voice);
  oneShots_.clear();
}

}  // namespace engine

ENGINE_REGISTER(engine::AudioSource);
