#pragma once
// engine::AudioDeviceOpener — opens a sound device on a thread of its own, so the main thread keeps
// drawing meanwhile, and hands it to the runtime's Audio service (Audio::HandOver) in the first
// frame that begins after the device is ready (a Runtime::Post, which also wakes a sleeping loop).
// Until then the game plays on the silent backend; what that means for voices is in Audio.h.
//
// `open` runs on the opener's thread; null means "no device" (silence stays, as `open` logs).
// The destructor waits for the thread; destroy the opener before its runtime. A device the runtime
// never took (it went first) is closed with the runtime's pending posts.
#include <functional>
#include <memory>
#include <thread>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Runtime;

class AudioDeviceOpener {
 public:
  using Open = std::function<std::unique_ptr<AudioBackend>()>;

  AudioDeviceOpener(Runtime& runtime, Open open);
  ~AudioDeviceOpener();
  AudioDeviceOpener(const AudioDeviceOpener&) = delete;
  AudioDeviceOpener& operator=(const AudioDeviceOpener&) = delete;

  // Blocks until `open` has returned and its device (if any) is posted to the runtime.
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace engine
