#include "engine/backend/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

bool opened = false;  // the mixer is one per process

}  // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::Open(int voices) {
  if (opened) {
    Log::Error("audio: SdlAudioBackend::Open while one is open; this one plays silence");
    return std::make_unique<NullAudioBackend>();
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("audio: SDL audio unavailable ({}); playing silence", SDL_GetError());
    return std::make_unique<NullAudioBackend>();
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning("audio: no audio device ({}); playing silence", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<NullAudioBackend>();
  }
  // OGG support is loaded on demand; a missing decoder shows as a load error of that clip.
  Mix_Init(MIX_INIT_OGG);
  opened = true;
  return std::unique_ptr<AudioBackend>(new SdlAudioBackend(voices < 1 ? 1 : voices));
}

SdlAudioBackend::SdlAudioBackend(int voices) {
  int made = Mix_AllocateChannels(voices);
  channelVoices_.assign(static_cast<std::size_t>(made), 0);
}

SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltChannel(-1);
  for (Clip& c : clips_) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  opened = false;
}

LoadedClip SdlAudioBackend::Load(const std::filesystem::path& file, const std::string& name) {
  LoadedClip out;
  // Opened here so that a missing file reports SDL's reason rather than the mixer's.
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) {
    out.error = SDL_GetError();
    return out;
  }
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
  if (!chunk) {
    out.error = Mix_GetError();
    return out;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
    int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    if (frequency > 0 && frameBytes > 0) {
      out.length = static_cast<float>(double(chunk->alen) / frameBytes / frequency);
    }
  }
  clips_.push_back({chunk, name});
  out.handle = static_cast<ClipHandle>(clips_.size());
  return out;
}

VoiceHandle SdlAudioBackend::Play(ClipHandle clip, float volume, bool loop) {
  if (clip <= 0 || clip > static_cast<ClipHandle>(clips_.size())) {
    Log::Error("SdlAudioBackend::Play: unknown clip handle {}", clip);
    return 0;
  }
  const Clip& c = clips_[clip - 1];
  // Pick the channel ourselves so its volume is set before the first sample is mixed.
  for (int channel = 0; channel < static_cast<int>(channelVoices_.size()); ++channel) {
    if (Mix_Playing(channel)) continue;
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, c.chunk, loop ? -1 : 0) < 0) {
      Log::Warning("audio: cannot play '{}': {}", c.name, Mix_GetError());
      return 0;
    }
    VoiceHandle voice = nextVoice_++;
    channelVoices_[channel] = voice;
    return voice;
  }
  Log::Warning("audio: all {} voices busy; '{}' not played", channelVoices_.size(), c.name);
  return 0;
}

void SdlAudioBackend::Stop(VoiceHandle voice) {
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoices_[channel] = 0;
}

bool SdlAudioBackend::IsPlaying(VoiceHandle voice) const {
  int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::SetVolume(VoiceHandle voice, float volume) {
  int channel = ChannelOf(voice);
  if (channel >= 0 && Mix_Playing(channel)) Mix_Volume(channel, MixerVolume(volume));
}

int SdlAudioBackend::ChannelOf(VoiceHandle voice) const {
  if (voice == 0) return -1;
  for (int channel = 0; channel < static_cast<int>(channelVoices_.size()); ++channel) {
    if (channelVoices_[channel] == voice) return channel;
  }
  return -1;
}

}  // namespace engine
