/*
 * Boots the game, runs its frames and takes it down again. StartUp fills the members that the
 * later phases depend on, so RunFrames may follow only a StartUp that returned true. The choice of
 * backend there also fixes the loop: window_ is set only for a visible window, and RunFrames picks
 * the windowed or the fixed-step loop by it. Both loops share AfterFrame and Running, which count
 * frames and decide when to stop.
 */
#include "engine/backend/loop/MainLoop.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDeviceOpener.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/loop/WindowLoop.h"
#include "engine/backend/sdl/SdlAudioBackend.h"
#include "engine/backend/sdl/SdlHapticsBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"
#include "engine/data/JsonPrefetch.h"
#include "engine/haptics/Haptics.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/services/CrashPlatform.h"

namespace engine {

MainLoop::MainLoop(MainLoopOptions options) : options_(std::move(options)) {
  // RunHeadlessFrames divides by this rate, so it must be positive.
  if (options_.frameRate <= 0) options_.frameRate = 60;
}

double MainLoop::SinceLaunch() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - options_.launched).count();
}

bool MainLoop::StartUp() {
  Content::SetRoot(options_.contentDir);
  dataDir_ = options_.dataDir.empty() ? PreferenceStore::DefaultDataDir() : options_.dataDir;
  PreferenceStore::SetCurrent(PreferenceStore::OpenFile(dataDir_ / "prefs.db"));
  storeSet_ = true;

  runtime_ = std::make_unique<Runtime>();
  // An empty name skips the call; a name that is refused ends the boot before any backend is made.
  if (!options_.platform.empty() && !Device::Get().SetPlatformByName(options_.platform)) return false;
  Analytics::Get().SetDataDirectory(dataDir_);
  CrashPlatform::Get().SetDataDirectory(dataDir_);

  if (options_.headless && options_.screenshot.empty()) {
    backend_ = std::make_unique<HeadlessBackend>();
  } else {
    auto sdl = std::make_unique<SdlBackend>(options_.headless ? SdlBackend::Mode::Offscreen : SdlBackend::Mode::Window,
                                            options_.renderer);
    // A borrowed pointer, taken before the move below hands ownership to backend_. It stays null
    // for an offscreen run, which therefore uses the headless loop.
    if (!options_.headless) window_ = sdl.get();
    backend_ = std::move(sdl);
  }
  BackendOptions bo;
  bo.width = options_.width;
  bo.height = options_.height;
  if (!backend_->Open(bo)) return false;
  Device::Get().SetScreenDpi(backend_->dpi());
  // Parsed on another thread while the first frame is made, for the databases' first load in the
  // first scene loads. Not before the window: the two would slow each other down.
  JsonPrefetch::Start(options_.contentDir, {"assets", "templates"});
  RenderSystem::Get().SetBackend(backend_.get());

  scene_ = options_.scene.empty() ? Project::Current().firstScene() : options_.scene;
  if (scene_.empty()) {
    Log::Error("no scene to start: {} names no first scene", Content::Label(Content::root() / "project.json"));
    return false;
  }
  if (!Project::Current().Contains(scene_)) {
    Log::Error("no scene '{}' to start: it is not in the build ({} \"scenes\")", scene_,
               Content::Label(Content::root() / "project.json"));
    return false;
  }
  Log::Info("starting scene '{}' ({})", scene_, options_.headless ? "headless" : "window");
  // Completion alone does not prove that the scene loaded, so the callback looks it up by name. On
  // failure the requested quit code 1 becomes the result of RunFrames.
  SceneManager::LoadSceneAsync(scene_, LoadSceneMode::Single).OnCompleted([this] {
    if (!SceneManager::GetSceneByName(scene_)) {
      Log::Error("the start scene '{}' could not be loaded (see above); quitting", scene_);
      Runtime::Get().RequestQuit(1);
      return;
    }
    Log::Info("start scene '{}' ready after {:.3f} s", scene_, SinceLaunch());
  });
  // The handler captures this, so the subscription is kept in unloaded_ and ShutDown drops it
  // before anything else.
  unloaded_ = SceneManager::sceneUnloaded().Subscribe([this](const std::string& name) {
    if (name == scene_) Log::Info("start scene '{}' unloaded after {:.3f} s", scene_, SinceLaunch());
  });
  return true;
}

void MainLoop::AfterFrame() {
  // Writes the database refused earlier; while some wait, a sleeping loop wakes to retry them.
  if (PreferenceStore::Current().RetryPending()) runtime_->WakeAfterUnscaled(1.0f);
  ++frame_;
  // Without a window the first completed frame counts as drawn. With one, the log line waits until
  // the backend has really presented a picture, which may be later than frame 1.
  if (!drawn_ && (!window_ || window_->presentCount() > 0)) {
    drawn_ = true;
    Log::Info("first frame drawn after {:.3f} s", SinceLaunch());
  }
}

bool MainLoop::Running() const {
  // With options_.frames at 3, frames run while frame_ is 0, 1 and 2; the count reaches 3 after
  // the third. Zero or less sets no limit.
  return !runtime_->quitRequested() && (options_.frames <= 0 || frame_ < options_.frames);
}

void MainLoop::RunHeadlessFrames() {
  // The step ignores real time, so at a frame rate of 60 each frame advances by 1/60 s however
  // long it took to run.
  const float delta = 1.0f / static_cast<float>(options_.frameRate);
  while (Running()) {
    runtime_->Step(delta);
    AfterFrame();
  }
}

void MainLoop::OpenDevices() {
  // The rumble device first: SDL's subsystems are started one at a time.
  if (auto rumble = SdlHapticsBackend::Open()) Haptics::Get().SetBackend(std::move(rumble));
  audioOpener_ = std::make_unique<AudioDeviceOpener>(
      *runtime_, []() -> std::unique_ptr<AudioBackend> { return SdlAudioBackend::OpenOnWorkerThread(); });
}

void MainLoop::RunWindowFrames() {
  WindowLoop loop(*runtime_, *window_, options_.frameRate);
  while (Running()) {
    loop.Frame();
    AfterFrame();
    // AfterFrame has just raised frame_, so this holds once, after the first frame.
    if (frame_ == 1) OpenDevices();  // after the loading screen is up
    // Checked again so that a quit, or the last counted frame, ends the loop without one more
    // wait.
    if (!Running()) break;
    // An idle runtime with no timer would otherwise wait for input without a deadline, and a
    // counted run might not finish.
    loop.Wait(options_.frames > 0);
  }
}

int MainLoop::RunFrames() {
  if (window_)
    RunWindowFrames();
  else
    RunHeadlessFrames();
  int code = 0;
  // The screenshot is tried even when the quit carried a failure code. That code wins afterwards:
  // a failed screenshot gives 1, but with a runtime exit code of 3 the result is 3.
  if (!options_.screenshot.empty() && !backend_->SaveScreenshot(options_.screenshot)) code = 1;
  if (runtime_->exitCode() != 0) code = runtime_->exitCode();
  return code;
}

MainLoop::~MainLoop() { ShutDown(); }

// Each step tests or clears its own member, so a partial StartUp or a second call is harmless. The
// order matters: users of the runtime go before it, and the runtime goes before the backend.
void MainLoop::ShutDown() {
  unloaded_.Reset();
  audioOpener_.reset();  // its thread posts to the runtime: wait for it while the runtime is there
  if (runtime_) {
    RenderSystem::Get().SetBackend(nullptr);
    runtime_.reset();  // the backend outlives the runtime: its services still hold it while they close
  }
  if (backend_) backend_->Close();
  backend_.reset();
  window_ = nullptr;
  JsonPrefetch::Stop();
  // The flag keeps a loop that never installed a store from clearing one that was set elsewhere.
  if (storeSet_) PreferenceStore::SetCurrent(nullptr);
  storeSet_ = false;
}

int RunMainLoop(const MainLoopOptions& options) {
  MainLoop loop(options);
  // Both returns destroy loop, whose destructor does the shutdown; the exit code is computed
  // before that.
  if (!loop.StartUp()) return 1;
  return loop.RunFrames();
}

}  // namespace engine
