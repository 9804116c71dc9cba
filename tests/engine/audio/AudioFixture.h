#pragma once
// A headless runtime whose Audio service reads clips from a scratch content folder of silent
// WAV files of known length, and records what played in its null backend.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/data/Content.h"
#include "engine/testing/Harness.h"

namespace audiotest {

namespace fs = std::filesystem;

// Writes a silent 8 kHz mono 16-bit WAV file of `seconds`.
inline void WriteWav(const fs::path& file, double seconds) {
  fs::create_directories(file.parent_path());
  const std::uint32_t rate = 8000, byteRate = rate * 2;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(seconds * rate) * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(char(v >> (8 * i) & 0xff));
  };
  auto u16 = [&](std::uint16_t v) {
    out.put(char(v & 0xff));
    out.put(char(v >> 8));
  };
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(byteRate);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (std::uint32_t i = 0; i < dataBytes; ++i) out.put(0);
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest()
      : root_(fs::temp_directory_path() / ("gq-audio-" + std::to_string(::getpid()))),
        previousRoot_(engine::Content::root()) {
    WriteWav(root_ / "sounds/click.wav", 0.1);
    WriteWav(root_ / "sounds/chime.wav", 0.5);
    WriteWav(root_ / "sounds/bed.wav", 0.25);
    engine::Content::SetRoot(root_);
    Prepare(click, "Click", "sounds/click.wav");
    Prepare(chime, "Chime", "sounds/chime.wav");
    Prepare(bed, "Bed", "sounds/bed.wav");
  }
  ~AudioTest() override {
    engine::Content::SetRoot(previousRoot_);
    fs::remove_all(root_);
  }

  static void Prepare(engine::AudioClip& clip, std::string name, std::string path) {
    clip.SetName(std::move(name));
    clip.path = std::move(path);
  }
  engine::NullAudioBackend& record() { return *engine::Audio::Get().recorder(); }

  // An active object with a source, after its creation step.
  engine::AudioSource* Source(const std::string& name = "Speaker") {
    return h.Create(name)->AddComponent<engine::AudioSource>();
  }

  engine::testing::Harness h;
  fs::path root_, previousRoot_;
  engine::AudioClip click, chime, bed;
};

}  // namespace audiotest
