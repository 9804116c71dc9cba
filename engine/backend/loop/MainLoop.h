#pragma once
// engine::MainLoop — the game's process from boot to quit: app/main.cpp runs it through
// RunMainLoop; tests may drive its three phases themselves.
//
// StartUp, in this order: the content root (options.contentDir), whose assets and templates start
// being parsed on another thread (JsonPrefetch.h); the preference store (<dataDir>/prefs.db, the
// user's data folder by default); a runtime; the platform to pretend to be; the analytics and crash
// data folders; the backend (a window, an offscreen surface when a headless run wants a
// screenshot, else no drawing at all), attached to the render system; last the load of
// options.scene (the project's first scene when empty). It fails (the process exits with 1) on an
// unknown platform, a backend that cannot open, or a start scene that is not in the build.
//
// RunFrames, until quit (the window closes, Runtime::RequestQuit, or options.frames frames):
// - window: the first frame draws the start scene; then the rumble device opens, and the SDL2_mixer
//   sound device (silence when there is none) opens on a thread of its own (AudioDeviceOpener.h):
//   the frames go on meanwhile, the game playing on the silent backend until the device is handed
//   over in a later frame, its music carried over. Frames cost what changes (WindowLoop.h,
//   FramePacer.h). While the runtime needs frames (Runtime::frameDemand) they are paced to the
//   display: vsync when the renderer has it, else options.frameRate; when nothing does, the loop
//   sleeps until input, a post from another thread, or the earliest timed wake-up, and the next
//   frame steps by the real time slept. The backend presents only pictures that changed
//   (SdlBackend.h). A run with a frame count never sleeps: it needs its frames to come.
// - headless: frames step by exactly 1 / frameRate and run as fast as they can.
// After each frame the preference store retries the writes its database refused (at most once a
// second). Then the screenshot (if asked) is written from the last frame.
//
// ShutDown (also run by the destructor, so an early return cleans up as well): the sound device's
// thread is waited for, the render system lets go of the backend, the runtime and its services go
// (scenes first), the backend closes, the prefetch stops, the preference store is released. Each
// step only undoes what StartUp got to.
//
// Log lines (stderr) say when the first frame was drawn, when the start scene was ready and when
// it was unloaded (a boot scene that hands over to the game), in seconds since options.launched.
//
// Exit code: 0 only when the game ran. 1 when booting failed (above), the start scene could not
// be loaded (the process quits at once rather than idling on an empty screen), a screenshot
// failed, or a quit was requested with a failure code (Runtime::RequestQuit(code)).
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Subscription.h"

namespace engine {

class AudioDeviceOpener;
class Runtime;

struct MainLoopOptions {
  bool headless = false;
  long long frames = 0;              // quit after this many frames; 0 runs until quit
  std::string screenshot;            // PNG written after the last frame; empty for none
  std::filesystem::path dataDir;     // empty: PreferenceStore::DefaultDataDir()
  std::filesystem::path contentDir;  // the content root
  std::string platform;              // "desktop", "android", "ios"; empty keeps desktop
  std::string scene;                 // empty: the project's first scene
  int width = 540, height = 960;
  int frameRate = 60;
  SdlBackend::Renderer renderer = SdlBackend::Renderer::Software;  // window mode
  std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now();
};

class MainLoop {
 public:
  explicit MainLoop(MainLoopOptions options);
  ~MainLoop();
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;

  // False, with a log line saying what failed, when the game cannot boot.
  bool StartUp();
  // Runs frames until quit; returns the exit code.
  int RunFrames();
  // Undoes StartUp, last made first; harmless when it already ran or StartUp did not.
  void ShutDown();

  Runtime* runtime() const { return runtime_.get(); }
  Backend* backend() const { return backend_.get(); }

 private:
  void AfterFrame();
  bool Running() const;
  void OpenDevices();
  void RunWindowFrames();
  void RunHeadlessFrames();
  double SinceLaunch() const;

  MainLoopOptions options_;
  std::filesystem::path dataDir_;
  bool storeSet_ = false;
  std::unique_ptr<Backend> backend_;
  SdlBackend* window_ = nullptr;  // backend_ in window mode
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<AudioDeviceOpener> audioOpener_;  // while the sound device opens
  Subscription unloaded_;
  std::string scene_;
  long long frame_ = 0;
  bool drawn_ = false;
};

// StartUp, RunFrames and ShutDown; returns the process exit code.
int RunMainLoop(const MainLoopOptions& options);

}  // namespace engine
