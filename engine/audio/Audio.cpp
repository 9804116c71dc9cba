#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"

namespace engine {
namespace {

// Content paths stay inside the content root: relative, and never climbing with "..".
bool InsideRoot(const std::filesystem::path& path) {
  if (path.empty() || path.is_absolute() || path.has_root_name()) return false;
  return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

}  // namespace

Audio::Audio() : backend_(std::make_unique<NullAudioBackend>()) {}

Audio::~Audio() = default;

Audio& Audio::Get() { return Runtime::Get().Service<Audio>(); }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  files_.clear();
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

NullAudioBackend* Audio::recorder() const { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

ClipHandle Audio::Load(AudioClip& clip) {
  auto [it, added] = files_.try_emplace(clip.path);
  File& file = it->second;
  if (added) {
    std::filesystem::path relative(clip.path);
    if (!InsideRoot(relative)) {
      Log::Error("audio clip '{}': path '{}' must be relative to the content root", clip.name(), clip.path);
    } else {
      std::filesystem::path full = Content::root() / relative;
      LoadedClip loaded = backend_->Load(full, clip.name());
      if (loaded.handle == 0) {
        Log::Error("audio clip '{}': cannot load '{}': {}", clip.name(), full.string(), loaded.error);
      }
      file = {loaded.handle, loaded.length};
    }
  }
  if (file.handle != 0 && file.length > 0) clip.length = file.length;
  return file.handle;
}

VoiceHandle Audio::Play(AudioClip& clip, float volume, bool loop) {
  ClipHandle handle = Load(clip);
  if (handle == 0) return 0;
  return backend_->Play(handle, ClampVolume(volume, "Audio::Play"), loop);
}

void Audio::Stop(VoiceHandle voice) {
  if (voice != 0) backend_->Stop(voice);
}

bool Audio::IsPlaying(VoiceHandle voice) const { return voice != 0 && backend_->IsPlaying(voice); }

void Audio::SetVolume(VoiceHandle voice, float volume) {
  if (voice != 0) backend_->SetVolume(voice, ClampVolume(volume, "Audio::SetVolume"));
}

float Audio::ClampVolume(float volume, const char* where) {
  if (std::isnan(volume)) {
    Log::Warning("{}: volume is NaN; using 0", where);
    return 0;
  }
  return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
