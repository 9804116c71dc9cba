/*
 * Runs the audio backend on SDL's dummy driver, so loading, playing and stopping can be checked
 * without hardware. The driver is picked through an environment variable that must be set before
 * the backend opens. Clips and voices are known by handles, with 0 meaning failure.
 */
#include "engine/backend/sdl/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

TEST(SdlAudioBackend, PlaysStopsAndNeverReusesVoiceHandles) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that consumes samples without hardware
  Harness h;
  h.ExpectLog(engine::LogLevel::Error, "Play of unknown clip handle 12345");
  std::unique_ptr<SdlAudioBackend> audio = SdlAudioBackend::Open();
  ASSERT_NE(audio, nullptr) << h.LogText();

  LoadedClip music = audio->Load(GQ_CONTENT_DIR "/sounds/music.wav", "Music");
  ASSERT_NE(music.handle, 0) << music.error;
  EXPECT_GT(music.length, 0.5f);
  // A failed load gives handle 0 and an error text.
  LoadedClip bad = audio->Load(GQ_CONTENT_DIR "/project-that-is-no-sound.wav", "Bad");
  EXPECT_EQ(bad.handle, 0);
  EXPECT_FALSE(bad.error.empty());

  VoiceHandle a = audio->Play(music.handle, 0.5f, true);
  VoiceHandle b = audio->Play(music.handle, 1.0f, false);
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  EXPECT_NE(a, b);
  EXPECT_TRUE(audio->IsPlaying(a));
  audio->SetVolume(a, 0.2f);
  audio->Stop(a);
  EXPECT_FALSE(audio->IsPlaying(a));
  VoiceHandle c = audio->Play(music.handle, 1.0f, false);  // may take a's channel
  EXPECT_NE(c, a);
  EXPECT_FALSE(audio->IsPlaying(a));  // the old handle stays ended
  EXPECT_TRUE(audio->IsPlaying(c));
  audio->Stop(a);  // harmless
  EXPECT_TRUE(audio->IsPlaying(c));

  EXPECT_EQ(audio->Play(12345, 1, false), 0);
  // The refused Play logs its error once.
  EXPECT_EQ(h.errors("unknown clip handle 12345"), 1);
  // Closes the device while the driver variable is still set and the harness still exists.
  audio.reset();
  unsetenv("SDL_AUDIODRIVER");
}

// The main loop opens the device on a thread of its own and plays on it from the main thread.
TEST(SdlAudioBackend, OpenedOnAnotherThreadPlaysOnTheMainThread) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Harness h;
  std::unique_ptr<SdlAudioBackend> audio;
  // Joining at once makes the thread's write to audio complete and visible before the main thread
  // reads it.
  std::thread([&audio] { audio = SdlAudioBackend::OpenOnWorkerThread(); }).join();
  ASSERT_NE(audio, nullptr) << h.LogText();
  LoadedClip music = audio->Load(GQ_CONTENT_DIR "/sounds/music.wav", "Music");
  ASSERT_NE(music.handle, 0) << music.error;
  VoiceHandle voice = audio->Play(music.handle, 0.5f, true);
  EXPECT_TRUE(audio->IsPlaying(voice));
  audio.reset();
  unsetenv("SDL_AUDIODRIVER");
}
