#include "engine/audio/AudioDeviceOpener.h"

#include <exception>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

AudioDeviceOpener::AudioDeviceOpener(Runtime& runtime, Open open)
    : thread_([&runtime, open = std::move(open)] {
        // Posted calls are copyable: the device rides in a shared holder until a frame takes it.
        auto device = std::make_shared<std::unique_ptr<AudioBackend>>();
        try {
          *device = open();
        } catch (const std::exception& e) {
          Log::Error("audio: opening the sound device failed ({}); playing silence", e.what());
        }
        if (*device) runtime.Post([device] { Audio::Get().HandOver(std::move(*device)); });
      }) {}

AudioDeviceOpener::~AudioDeviceOpener() { Wait(); }

void AudioDeviceOpener::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace engine
