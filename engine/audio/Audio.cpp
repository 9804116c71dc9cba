/*
 * Keeps a table of voices under the service's own handles in front of a replaceable backend, whose
 * voice handles callers never see. Play resolves the clip through Load and LoadFile, which cache
 * one result per path, then starts it on the backend and records enough to start it again
 * elsewhere. The other voice calls translate the handle through that table. The handles stored in
 * both tables belong to the current backend, so replacing it empties the file table and either
 * drops or restarts the voices.
 */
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
  // On Windows "C:clip.wav" is not absolute but has a root name, and joining it could replace the
  // content root.
  if (path.empty() || path.is_absolute() || path.has_root_name()) return false;
  // Whole components are compared: "a..b.wav" passes, while "sounds/../x.wav" is refused although
  // it resolves inside the root.
  return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

}  // namespace

Audio::Audio() : backend_(std::make_unique<NullAudioBackend>()) {}

Audio::~Audio() = default;

Audio& Audio::Get() { return Runtime::Get().Service<Audio>(); }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // nextVoice_ is not reset, so a handle given out earlier reads as unknown instead of naming a
  // newer voice.
  files_.clear();
  voices_.clear();
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void Audio::HandOver(std::unique_ptr<AudioBackend> device) {
  if (!device) return;
  // Must run before the swap: only the old backend can tell which of its voices have ended.
  ForgetEnded();
  std::erase_if(voices_, [](const auto& entry) { return !entry.second.loop; });
  files_.clear();
  backend_ = std::move(device);
  // Map keys stay as they are and only `played` changes, which keeps callers' handles valid. A
  // voice that cannot load or start on the new device is erased.
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& voice = it->second;
    const File& file = LoadFile(voice.path, voice.clip);
    voice.played = file.handle == 0 ? 0 : backend_->Play(file.handle, voice.volume, true);
    it = voice.played == 0 ? voices_.erase(it) : std::next(it);
  }
}

NullAudioBackend* Audio::recorder() const { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

const Audio::File& Audio::LoadFile(const std::string& path, const std::string& name) {
  // The entry exists before loading is tried, so a failure stays cached as handle 0 and later
  // calls skip both the load and the log line.
  auto [it, added] = files_.try_emplace(path);
  File& file = it->second;
  if (added) {
    std::filesystem::path relative(path);
    if (!InsideRoot(relative)) {
      Log::Error("audio clip '{}': path '{}' must be relative to the content root", name, path);
    } else {
      std::filesystem::path full = Content::root() / relative;
      LoadedClip loaded = backend_->Load(full, name);
      if (loaded.handle == 0) Log::Error("audio clip '{}': cannot load '{}': {}", name, full.string(), loaded.error);
      file = {loaded.handle, loaded.length};
    }
  }
  return file;
}

ClipHandle Audio::Load(AudioClip& clip) {
  const File& file = LoadFile(clip.path, clip.name());
  // An unknown length (0) does not overwrite one the clip already has.
  if (file.handle != 0 && file.length > 0) clip.length = file.length;
  return file.handle;
}

VoiceHandle Audio::Play(AudioClip& clip, float volume, bool loop) {
  ClipHandle handle = Load(clip);
  if (handle == 0) return 0;
  const float clamped = ClampVolume(volume, "Audio::Play");
  VoiceHandle played = backend_->Play(handle, clamped, loop);
  if (played == 0) return 0;
  // Prunes on each successful start, so ended one-shots do not pile up in the table.
  ForgetEnded();
  voices_.emplace(nextVoice_, Voice{played, clip.path, clip.name(), clamped, loop});
  return nextVoice_++;
}

VoiceHandle Audio::Playing(VoiceHandle voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && backend_->IsPlaying(it->second.played) ? it->second.played : 0;
}

void Audio::ForgetEnded() {
  std::erase_if(voices_, [&](const auto& entry) { return !backend_->IsPlaying(entry.second.played); });
}

void Audio::Stop(VoiceHandle voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  backend_->Stop(it->second.played);
  voices_.erase(it);
}

bool Audio::IsPlaying(VoiceHandle voice) const { return Playing(voice) != 0; }

void Audio::SetVolume(VoiceHandle voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = ClampVolume(volume, "Audio::SetVolume");
  backend_->SetVolume(it->second.played, it->second.volume);
}

float Audio::ClampVolume(float volume, const char* where) {
  // Tested first because std::clamp hands NaN back unchanged; -0.5 becomes 0 and 1.7 becomes 1.
  if (std::isnan(volume)) {
    Log::Warning("{}: volume is NaN; using 0", where);
    return 0;
  }
  return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
