// A sound device that arrives late: what plays before it, what carries over, what is let go, and
// a device opened on another thread.
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "engine/audio/AudioDeviceOpener.h"

namespace audiotest {
namespace {

using Names = std::vector<std::string>;

class AudioHandOver : public AudioTest {
 protected:
  // A fresh silent "device" whose record the test keeps; the service owns it once handed over.
  std::unique_ptr<engine::NullAudioBackend> Device() {
    auto device = std::make_unique<engine::NullAudioBackend>();
    device_ = device.get();
    return device;
  }
  engine::NullAudioBackend* device_ = nullptr;
};

TEST_F(AudioHandOver, LoopsGoOnUnderTheirHandlesAndOneShotsAreLetGo) {
  engine::Audio& audio = engine::Audio::Get();
  const engine::VoiceHandle music = audio.Play(bed, 0.6f, true);
  const engine::VoiceHandle stopped = audio.Play(bed, 1, true);
  audio.Stop(stopped);
  const engine::VoiceHandle shot = audio.Play(chime, 1, false);  // 0.5 s, still playing at the hand-over
  audio.SetVolume(music, 0.4f);
  h.Step();

  audio.HandOver(Device());
  ASSERT_EQ(engine::Audio::Get().recorder(), device_);
  ASSERT_EQ(device_->played().size(), 1u);
  EXPECT_EQ(device_->played()[0].clip, "Bed");
  EXPECT_TRUE(device_->played()[0].loop);
  EXPECT_FLOAT_EQ(device_->played()[0].volume, 0.4f);  // the volume it had, not the one it began with
  EXPECT_TRUE(audio.IsPlaying(music));
  EXPECT_FALSE(audio.IsPlaying(shot));
  EXPECT_FALSE(audio.IsPlaying(stopped));

  // The old handle drives the voice on the new device.
  audio.SetVolume(music, 0.2f);
  EXPECT_FLOAT_EQ(device_->VolumeOf(device_->played()[0].voice), 0.2f);
  audio.Play(click, 1, false);
  EXPECT_EQ(device_->Playing(), (Names{"Bed", "Click"}));
  audio.Stop(music);
  EXPECT_EQ(device_->Playing(), Names{"Click"});
  EXPECT_EQ(h.errors() + h.CountLog(engine::LogLevel::Warning), 0) << h.LogText();
}

TEST_F(AudioHandOver, ASourcePlayingMusicKeepsControlOfIt) {
  auto* music = Source("Music");
  music->clip = &bed;
  music->loop = true;
  music->Play();
  Source("Button")->PlayOneShot(&click);  // a sound before the device: heard as silence, not later

  engine::Audio::Get().HandOver(Device());
  EXPECT_EQ(device_->Playing(), Names{"Bed"});
  EXPECT_TRUE(music->isPlaying());
  music->volume = 0.5f;
  h.Step();
  EXPECT_FLOAT_EQ(device_->VolumeOf(device_->played()[0].voice), 0.5f);
  music->Stop();
  EXPECT_TRUE(device_->Playing().empty());
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioHandOver, NoDeviceChangesNothing) {
  engine::Audio& audio = engine::Audio::Get();
  engine::NullAudioBackend* before = audio.recorder();
  const engine::VoiceHandle music = audio.Play(bed, 1, true);
  audio.HandOver(nullptr);
  EXPECT_EQ(audio.recorder(), before);
  EXPECT_TRUE(audio.IsPlaying(music));
}

TEST_F(AudioHandOver, ADeviceOpenedOnAnotherThreadArrivesInTheNextFrame) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::unique_ptr<engine::NullAudioBackend> made = Device();
  engine::AudioDeviceOpener opener(h.runtime(), [&made, released]() -> std::unique_ptr<engine::AudioBackend> {
    released.wait();
    return std::move(made);
  });
  engine::AudioSource* music = Source("Music");
  music->clip = &bed;
  music->loop = true;
  music->Play();  // while the device is still opening
  h.Step(3);      // frames go on meanwhile
  EXPECT_NE(engine::Audio::Get().recorder(), device_);

  release.set_value();
  opener.Wait();
  EXPECT_NE(engine::Audio::Get().recorder(), device_);  // taken by the main thread, in a frame
  h.Step();
  ASSERT_EQ(engine::Audio::Get().recorder(), device_);
  EXPECT_EQ(device_->Playing(), Names{"Bed"});
  EXPECT_TRUE(music->isPlaying());
}

struct FailedOpen {
  const char* name;
  engine::AudioDeviceOpener::Open open;
  int errors;
};

void PrintTo(const FailedOpen& c, std::ostream* os) { *os << c.name; }

class AudioDeviceThatFails : public AudioHandOver, public ::testing::WithParamInterface<FailedOpen> {};

TEST_P(AudioDeviceThatFails, LeavesTheSilentBackendPlaying) {
  if (GetParam().errors > 0) h.ExpectLog(engine::LogLevel::Error, "audio: opening the sound device failed (no card)");
  engine::NullAudioBackend* before = engine::Audio::Get().recorder();
  const engine::VoiceHandle music = engine::Audio::Get().Play(bed, 1, true);
  { engine::AudioDeviceOpener opener(h.runtime(), GetParam().open); }
  h.Step();
  EXPECT_EQ(engine::Audio::Get().recorder(), before);
  EXPECT_TRUE(engine::Audio::Get().IsPlaying(music));
  EXPECT_EQ(h.errors(), GetParam().errors) << h.LogText();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioDeviceThatFails,
    ::testing::Values(FailedOpen{"NoDevice", [] { return std::unique_ptr<engine::AudioBackend>(); }, 0},
                      FailedOpen{"Throws",
                                 []() -> std::unique_ptr<engine::AudioBackend> { throw std::runtime_error("no card"); },
                                 1}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace audiotest
