/*
 * Simulates playback by bookkeeping alone. Load checks a file's leading bytes and stores its name
 * and length, Play adds a voice stamped with the unscaled clock, and Ended works out from that
 * stamp whether the voice is over. No step runs as time passes: queries ask Ended on demand, and
 * ended voices stay listed until the next Play prunes them. Clips are never removed, so the clip
 * index held by a voice stays valid.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Assembles little-endian bytes whatever the host's order: 10, 1, 0, 0 gives 266. Each byte is
// widened before shifting, as a shift by 24 could otherwise reach the sign bit of int.
std::uint32_t ReadU32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// Walks the chunks of a RIFF/WAVE file, read up to just past "RIFF", for the byte rate ("fmt ")
// and the sample bytes ("data"). Returns false with a reason when it is not a readable WAV file.
bool ReadWavLength(std::ifstream& in, float& length, std::string& error) {
  unsigned char head[8];  // RIFF size, "WAVE"
  if (!in.read(reinterpret_cast<char*>(head), 8) || std::memcmp(head + 4, "WAVE", 4) != 0) {
    error = "not a WAV file (no WAVE header)";
    return false;
  }
  std::uint32_t byteRate = 0;
  unsigned char chunk[8];
  while (in.read(reinterpret_cast<char*>(chunk), 8)) {
    std::uint32_t size = ReadU32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      unsigned char fmt[16];
      if (!in.read(reinterpret_cast<char*>(fmt), 16)) break;
      byteRate = ReadU32(fmt + 8);
      // Skips any format bytes past the 16 read, plus the pad byte that follows an odd-sized
      // chunk: size 18 skips 2 more.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The byte rate must be known before the data chunk is reached; this also keeps the division
      // below from dividing by zero.
      if (byteRate == 0) break;
      // The chunk's declared size is used and no samples are read: 176400 bytes at 88200 per
      // second give 2 seconds.
      length = static_cast<float>(double(size) / byteRate);
      return true;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  error = "not a WAV file (no format or data chunk)";
  return false;
}

}  // namespace

LoadedClip NullAudioBackend::Load(const std::filesystem::path& file, const std::string& name) {
  LoadedClip out;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    out.error = "cannot open the file";
    return out;
  }
  // Zeroed so that a file shorter than four bytes matches neither signature and is rejected.
  char magic[4] = {};
  in.read(magic, 4);
  if (std::memcmp(magic, "RIFF", 4) == 0) {
    if (!ReadWavLength(in, out.length, out.error)) return out;
  } else if (std::memcmp(magic, "OggS", 4) != 0) {
    out.error = "neither a WAV nor an OGG file";
    return out;
  }
  // An OGG file arrives here with length 0, which Ended treats as unknown.
  clips_.push_back({name, out.length});
  // Taken after the push, so the first clip gets handle 1 and 0 stays free for "none".
  out.handle = static_cast<ClipHandle>(clips_.size());
  return out;
}

VoiceHandle NullAudioBackend::Play(ClipHandle clip, float volume, bool loop) {
  if (clip <= 0 || clip > static_cast<ClipHandle>(clips_.size())) {
    Log::Error("NullAudioBackend::Play: unknown clip handle {}", clip);
    return 0;
  }
  Prune();
  VoiceHandle handle = nextVoice_++;
  double now = Time::unscaledTimeAsDouble();
  voices_.push_back({handle, clip, loop, volume, now});
  // This record is separate from the live voice: later volume changes, stops and pruning leave it
  // alone.
  played_.push_back({clips_[clip - 1].name, loop, volume, now, handle});
  return handle;
}

void NullAudioBackend::Stop(VoiceHandle voice) {
  std::erase_if(voices_, [&](const Voice& v) { return v.handle == voice; });
}

bool NullAudioBackend::IsPlaying(VoiceHandle voice) const {
  const Voice* v = Find(voice);
  return v && !Ended(*v);
}

void NullAudioBackend::SetVolume(VoiceHandle voice, float volume) {
  for (Voice& v : voices_) {
    // An ended voice may still be listed, so being found is not enough to count as playing.
    if (v.handle == voice && !Ended(v)) v.volume = volume;
  }
}

float NullAudioBackend::VolumeOf(VoiceHandle voice) const {
  const Voice* v = Find(voice);
  return v && !Ended(*v) ? v->volume : 0.0f;
}

std::vector<std::string> NullAudioBackend::Playing() const {
  std::vector<std::string> names;
  for (const Voice& v : voices_) {
    if (!Ended(v)) names.push_back(clips_[v.clip - 1].name);
  }
  return names;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceHandle voice) const {
  for (const Voice& v : voices_) {
    if (v.handle == voice) return &v;
  }
  return nullptr;
}

bool NullAudioBackend::Ended(const Voice& voice) const {
  float length = clips_[voice.clip - 1].length;
  // A one-shot of 2 seconds started at 10 has ended from 12 onwards, that instant included.
  return !voice.loop && length > 0 && Time::unscaledTimeAsDouble() - voice.start >= length;
}

void NullAudioBackend::Prune() {
  std::erase_if(voices_, [&](const Voice& v) { return Ended(v); });
}

}  // namespace engine
