#pragma once
// engine::RunMainLoop — the game's process from boot to quit, for app/main.cpp.
//
// Boot: the content root (options.contentDir), the preference store (<dataDir>/prefs.db, the
// user's data folder by default), the platform to pretend to be, a runtime, the backend (and in
// window mode the SDL2_mixer sound device, silence when there is none), then a load of
// options.scene (the project's first scene when empty). Then frames until quit:
// - window: a resizable 540 x 960 window (SdlBackend); frames step by the real time elapsed
//   (at most 0.1 s) and are capped at options.frameRate;
// - headless: no window, no sound device; frames step by exactly 1 / frameRate and run as fast as they can. With a
//   screenshot the frames are drawn offscreen by SDL's software renderer, else not drawn at all.
// After each frame the preference store retries the writes its database refused (at most once
// a second). Quit comes from the window closing, Runtime::RequestQuit, or after options.frames frames; then
// the screenshot (if asked) is written from the last frame. Log lines go to stderr.
//
// Exit code: 0 only when the game ran. 1 when booting failed: no window, an unknown platform, a
// start scene that is not in the build or cannot be loaded (the process quits at once rather
// than idling on an empty screen), a failed screenshot, or a quit requested with a failure code
// (Runtime::RequestQuit(code), e.g. a boot scene that did not load).
//
// Header-only on purpose: it ties together modules (scene, prefs, platform, both backends) that
// no single engine library depends on all of; the executable that includes it links them all.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlAudioBackend.h"
#include "engine/backend/sdl/SdlHapticsBackend.h"
#include "engine/haptics/Haptics.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/services/CrashPlatform.h"

namespace engine {

struct MainLoopOptions {
  bool headless = false;
  long long frames = 0;    // quit after this many frames; 0 runs until quit
  std::string screenshot;  // PNG written after the last frame; empty for none
  std::filesystem::path dataDir;     // empty: PreferenceStore::DefaultDataDir()
  std::filesystem::path contentDir;  // the content root
  std::string platform;              // "desktop", "android", "ios"; empty keeps desktop
  std::string scene;                 // empty: the project's first scene
  int width = 540, height = 960;
  int frameRate = 60;
};

// Returns the process exit code (see above).
inline int RunMainLoop(const MainLoopOptions& options) {
  Content::SetRoot(options.contentDir);
  std::filesystem::path dataDir = options.dataDir.empty() ? PreferenceStore::DefaultDataDir() : options.dataDir;
  PreferenceStore::SetCurrent(PreferenceStore::OpenFile(dataDir / "prefs.db"));

  // The backend outlives the runtime: the runtime's services still hold it while they close.
  std::unique_ptr<Backend> backend;
  if (options.headless && options.screenshot.empty()) backend = std::make_unique<HeadlessBackend>();
  else backend = std::make_unique<SdlBackend>(options.headless ? SdlBackend::Mode::Offscreen : SdlBackend::Mode::Window);

  int code = 0;
  {
    Runtime runtime;
    if (!options.platform.empty() && !Device::Get().SetPlatformByName(options.platform)) return 1;
    Analytics::Get().SetDataDirectory(dataDir);
    CrashPlatform::Get().SetDataDirectory(dataDir);
    BackendOptions bo;
    bo.width = options.width;
    bo.height = options.height;
    if (!backend->Open(bo)) return 1;
    Device::Get().SetScreenDpi(backend->dpi());
    RenderSystem::Get().SetBackend(backend.get());
    if (!options.headless) {
      if (auto audio = SdlAudioBackend::Open()) Audio::Get().SetBackend(std::move(audio));
      if (auto rumble = SdlHapticsBackend::Open()) Haptics::Get().SetBackend(std::move(rumble));
    }

    const std::string scene = options.scene.empty() ? Project::Current().firstScene() : options.scene;
    if (scene.empty()) {
      Log::Error("no scene to start: {} names no first scene", Content::Label(Content::root() / "project.json"));
      code = 1;
    } else if (!Project::Current().Contains(scene)) {
      Log::Error("no scene '{}' to start: it is not in the build ({} \"scenes\")", scene,
                 Content::Label(Content::root() / "project.json"));
      code = 1;
    } else {
      Log::Info("starting scene '{}' ({})", scene, options.headless ? "headless" : "window");
      SceneManager::LoadSceneAsync(scene, LoadSceneMode::Single).OnCompleted([scene] {
        if (SceneManager::GetSceneByName(scene)) return;
        Log::Error("the start scene '{}' could not be loaded (see above); quitting", scene);
        Runtime::Get().RequestQuit(1);
      });

      using Clock = std::chrono::steady_clock;
      const int rate = options.frameRate > 0 ? options.frameRate : 60;
      const auto frameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
      auto last = Clock::now(), next = last + frameTime;
      for (long long frame = 0; !runtime.quitRequested() && (options.frames <= 0 || frame < options.frames); ++frame) {
        float dt = 1.0f / static_cast<float>(rate);
        if (!options.headless) {
          auto now = Clock::now();
          dt = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
          if (frame == 0) dt = 1.0f / static_cast<float>(rate);
          last = now;
        }
        runtime.Step(dt);
        PreferenceStore::Current().RetryPending();  // writes the database refused earlier
        if (!options.headless) {
          std::this_thread::sleep_until(next);
          next = std::max(next + frameTime, Clock::now());
        }
      }
      if (!options.screenshot.empty() && !backend->SaveScreenshot(options.screenshot)) code = 1;
      if (runtime.exitCode() != 0) code = runtime.exitCode();
    }
    RenderSystem::Get().SetBackend(nullptr);
  }
  backend->Close();
  PreferenceStore::SetCurrent(nullptr);
  return code;
}

}  // namespace engine
