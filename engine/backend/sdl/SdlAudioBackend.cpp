/*
 * Plays clips on SDL_mixer channels and hides channel numbers behind voice handles that are not
 * reused. voices_ maps a handle to its channel, and channelOwner_ maps the channel back to its
 * latest handle. Stop, IsPlaying and SetVolume go through ChannelOf, so an old handle cannot
 * affect a newer sound on the same channel. Zero is never a valid handle: it marks a failed Play
 * or a channel without an owner.
 */
#include "engine/backend/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("audio: no audio device ({}); playing silence", SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning("audio: the mixer cannot open the device ({}); playing silence", Mix_GetError());
    // Balances the successful init above, since no backend exists whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kVoices);
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // Asks for the format really in use. At 44100 Hz, 2 channels and 16 bits this gives 44100 * 2 *
  // 2 = 176400 bytes per second.
  if (Mix_QuerySpec(&frequency, &format, &channels) != 0)
    backend->bytesPerSecond_ = frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  return backend;
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::OpenOnWorkerThread() {
  std::unique_ptr<SdlAudioBackend> backend = Open();
  SDL_TLSCleanup();
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  // Playback stops before the chunks it reads are freed, and the chunks go before the mixer
  // closes.
  Mix_HaltChannel(-1);
  for (auto& [handle, chunk] : clips_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

LoadedClip SdlAudioBackend::Load(const std::filesystem::path& file, const std::string& name) {
  LoadedClip out;
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) {
    out.error = Mix_GetError();
    return out;
  }
  out.handle = nextClip_++;
  clips_[out.handle] = chunk;
  // The mixer has already converted the chunk to the device's format, so 352800 bytes at 176400
  // per second last 2 s. Without a known rate the length keeps its default.
  if (bytesPerSecond_ > 0) out.length = static_cast<float>(chunk->alen) / static_cast<float>(bytesPerSecond_);
  (void)name;
  return out;
}

VoiceHandle SdlAudioBackend::Play(ClipHandle clip, float volume, bool loop) {
  auto it = clips_.find(clip);
  if (it == clips_.end()) {
    Log::Error("audio: Play of unknown clip handle {}", clip);
    return 0;
  }
  // Channel -1 takes the first free one; a loop count of -1 repeats endlessly and 0 plays once.
  int channel = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
  if (channel < 0 || channel >= kVoices) {
    Log::Warning("audio: no free voice for clip handle {} ({})", clip, Mix_GetError());
    return 0;
  }
  // Channels keep their volume between sounds, so it is set for each new voice: 0.5 becomes 64 of
  // 128.
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  VoiceHandle voice = nextVoice_++;
  // A voice that ends by itself stays in the map until its channel is reused; erasing it here
  // keeps the map at no more than kVoices entries.
  if (VoiceHandle old = channelOwner_[static_cast<size_t>(channel)]) voices_.erase(old);
  channelOwner_[static_cast<size_t>(channel)] = voice;
  voices_[voice] = channel;
  return voice;
}

int SdlAudioBackend::ChannelOf(VoiceHandle voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || channelOwner_[static_cast<size_t>(it->second)] != voice) return -1;
  return it->second;
}

void SdlAudioBackend::Stop(VoiceHandle voice) {
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelOwner_[static_cast<size_t>(channel)] = 0;
  voices_.erase(voice);
}

bool SdlAudioBackend::IsPlaying(VoiceHandle voice) const {
  int channel = ChannelOf(voice);
  // A finished voice may still own its channel, so the mixer is asked as well.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::SetVolume(VoiceHandle voice, float volume) {
  int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

}  // namespace engine
