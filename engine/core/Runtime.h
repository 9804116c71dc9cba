#pragma once
// engine::Runtime — owns the scenes, the frame loop, end-of-frame destruction, the routine
// scheduler and the engine's services. One runtime is current at a time (tests make a fresh one
// per case).
//
// Frame order (Step):
//   posted main-thread calls -> input -> scene load completions -> Start -> Update -> tweens
//   -> routines -> LateUpdate -> end-of-frame destruction (repeated while it queues more)
//   -> render
// Modules hook into the phases they own (input, scene loads, tweens, render) with AddHook.
//
// Frame demand: a main loop that sleeps while nothing changes asks frameDemand() after each frame.
// Each frame begins with no demand; whatever will change the game or the picture without outside
// input says so during the frame (or between frames): KeepAwake when it needs the very next frame
// (something moves), WakeAfter when it needs a frame no later than some time from now (a timer).
// The runtime adds its own: posted calls waiting, components that start next frame, objects
// waiting for destruction, and routines (see RoutineScheduler::NextWake). Input wakes a sleeping
// loop by itself; a Post from another thread calls the wake handler.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

class GameObject;
class Scene;

enum class FramePhase { Input, SceneLoads, Tweens, Render, Count };

// What the runtime needs after a frame: the next frame at once, or none until `wakeIn` unscaled
// seconds have passed (infinity: nothing is timed) or input arrives.
struct FrameDemand {
  bool nextFrame = false;
  double wakeIn = std::numeric_limits<double>::infinity();
  std::string reason;  // the first reason given for keeping awake (for diagnostics)
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The current runtime; made on first use when none exists.
  static Runtime& Get();
  static bool Exists();

  // Runs one frame of `unscaledDeltaSeconds`.
  void Step(float unscaledDeltaSeconds);
  bool inFrame() const { return inFrame_; }

  // Scenes --------------------------------------------------------------------------------
  Scene* CreateScene(const std::string& name);
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  Scene* FindScene(const std::string& name) const;
  // The scene new objects go to. Made on demand ("Untitled") when no scene exists.
  Scene* activeScene();
  bool SetActiveScene(Scene* scene);
  // The scene of objects that survive unloads.
  Scene* persistentScene();
  // Destroys every object of `scene` (OnDisable, then OnDestroy) and removes the scene; during a
  // frame this happens with the end-of-frame destruction.
  void RemoveScene(Scene* scene);

  // Destruction --------------------------------------------------------------------------
  void QueueDestroy(Object* object);
  // Deletes everything queued, repeating while destruction queues more.
  void FlushDestroyed();

  RoutineScheduler& routines() { return routines_; }

  // The components the next frame calls Start, Update and LateUpdate on (Lifecycle::Collect). The
  // list is kept between frames and collected again only once Lifecycle::changes() has moved;
  // inside a frame it is the frame's own, whatever changed since it began.
  const std::vector<Component*>& frameComponents();

  // Frame hooks run in the order they were added within their phase.
  int AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(int token);

  // Queues a call for the main thread's next frame; safe from any thread. Calls the wake handler.
  void Post(std::function<void()> call);

  // Frame demand (see the header comment). `reason` names who asks, for diagnostics.
  void KeepAwake(const char* reason);
  // A frame within `seconds` of game time (none while the time scale is 0), or of unscaled time.
  void WakeAfter(float seconds);
  void WakeAfterUnscaled(float seconds);
  FrameDemand frameDemand();
  // Called by Post, from the posting thread: how a sleeping main loop is woken. Empty: none.
  void SetWakeHandler(std::function<void()> wake);

  // Services: one instance of T per runtime, made on first use, destroyed with the runtime
  // (last made, first destroyed).
  template <typename T>
  T& Service();

  // Asked to end the main loop (the window was closed, the game quit). A quit for a failure
  // passes a non-zero `exitCode`, which the process then exits with; the first failure's code
  // is kept.
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit(int exitCode = 0) {
    quitRequested_ = true;
    if (exitCode_ == 0) exitCode_ = exitCode;
  }
  int exitCode() const { return exitCode_; }

  // The scene tree of every scene, one object a line with its active flag and components.
  std::string DumpScenes() const;

 private:
  void RunHooks(FramePhase phase);
  void RunPosted();
  void CollectFrameComponents();

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* persistentScene_ = nullptr;
  std::vector<std::pair<Object*, std::shared_ptr<Life>>> destroyQueue_;
  std::vector<Scene*> pendingRemovals_;
  RoutineScheduler routines_;
  struct Hook {
    int token;
    FramePhase phase;
    std::function<void()> call;
    bool removed = false;
  };
  std::vector<std::unique_ptr<Hook>> hooks_;
  bool runningHooks_ = false;
  int nextHook_ = 1;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  struct ServiceEntry {
    const std::type_info* type;
    std::shared_ptr<void> service;
  };
  std::vector<ServiceEntry> services_;
  std::vector<Component*> frameComponents_;
  std::uint64_t collectedAt_ = ~std::uint64_t{0};  // Lifecycle::changes() when frameComponents_ was collected
  bool inFrame_ = false;
  const char* awakeReason_ = nullptr;                        // KeepAwake's first reason since the frame began
  double wakeAt_ = std::numeric_limits<double>::infinity();  // unscaled time
  std::function<void()> wake_;                               // guarded by postedMutex_
  bool quitRequested_ = false;
  int exitCode_ = 0;
};

template <typename T>
T& Runtime::Service() {
  const std::type_info& wanted = typeid(T);
  // The same type_info object first, as it nearly always is; then by name, which is what tells
  // types apart where shared libraries each carry a copy of its type_info.
  for (auto& entry : services_) {
    if (entry.type == &wanted) return *static_cast<T*>(entry.service.get());
  }
  for (auto& entry : services_) {
    if (*entry.type == wanted) return *static_cast<T*>(entry.service.get());
  }
  auto made = std::make_shared<T>();
  T& ref = *made;
  services_.push_back({&wanted, std::move(made)});
  return ref;
}

}  // namespace engine
