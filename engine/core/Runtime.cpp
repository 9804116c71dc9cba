/*
 * Runs the game one frame at a time and owns what lives across frames. Step advances the clock,
 * then takes posted calls, hooks, component callbacks and routines through a fixed order, with
 * queued destruction held back until the callbacks are done. While inFrame_ is set, RemoveScene
 * only marks and queues, and FlushDestroyed does the real removal later. Between frames,
 * frameDemand combines the wake requests with pending work to tell the main loop whether to run on
 * or sleep. Posted calls and the wake handler may be touched from other threads and are guarded by
 * postedMutex_.
 */
#include "engine/core/Runtime.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
Runtime* current = nullptr;
std::unique_ptr<Runtime> made;  // the runtime Get() made on demand
}  // namespace

Runtime::Runtime() {
  if (current) Log::Warning("a second runtime replaces the current one");
  current = this;
  Time::s_ = TimeState{};
}

Runtime::~Runtime() {
  // Scenes first (their OnDestroy may still reach services), then services, last made first.
  while (!scenes_.empty()) RemoveScene(scenes_.back().get());
  FlushDestroyed();
  // Routines go before the services, because destroying their frames runs destructors that may
  // still use a service.
  routines_.StopAll();
  while (!services_.empty()) services_.pop_back();
  // A newer runtime may have replaced this one; its registration must survive.
  if (current == this) current = nullptr;
}

Runtime& Runtime::Get() {
  if (!current) made = std::make_unique<Runtime>();
  return *current;
}

bool Runtime::Exists() { return current != nullptr; }

void Runtime::Step(float unscaledDelta) {
  if (inFrame_) {
    Log::Error("Runtime::Step called inside a frame; ignored");
    return;
  }
  inFrame_ = true;
  // Requests from before this frame are dropped here; whoever still needs another frame must ask
  // again.
  awakeReason_ = nullptr;
  wakeAt_ = std::numeric_limits<double>::infinity();
  TimeState& t = Time::s_;
  t.frameCount++;
  t.unscaledDeltaTime = unscaledDelta;
  // Scale 0.5 turns a 0.02 s step into 0.01 s of game time; at scale 0 game time stands still
  // while frameCount and unscaledTime move on.
  t.deltaTime = unscaledDelta * t.timeScale;
  t.unscaledTime += unscaledDelta;
  t.time += t.deltaTime;

  RunPosted();
  RunHooks(FramePhase::Input);
  RunHooks(FramePhase::SceneLoads);

  // Objects made from here on start next frame: Start, Update and LateUpdate walk this list, which
  // stays as it is until the frame ends whatever the callbacks change.
  CollectFrameComponents();
  for (Component* c : frameComponents_) Lifecycle::RunStart(*c);
  for (Component* c : frameComponents_) Lifecycle::RunUpdate(*c);
  RunHooks(FramePhase::Tweens);
  routines_.Tick();
  for (Component* c : frameComponents_) Lifecycle::RunLateUpdate(*c);
  FlushDestroyed();
  RunHooks(FramePhase::Render);
  inFrame_ = false;
}

void Runtime::CollectFrameComponents() {
  if (collectedAt_ == Lifecycle::changes()) return;
  frameComponents_.clear();
  Lifecycle::Collect(frameComponents_);
  collectedAt_ = Lifecycle::changes();
}

const std::vector<Component*>& Runtime::frameComponents() {
  if (!inFrame_) CollectFrameComponents();
  return frameComponents_;
}

Scene* Runtime::CreateScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(name));
  Scene* s = scenes_.back().get();
  if (!activeScene_) activeScene_ = s;
  return s;
}

Scene* Runtime::FindScene(const std::string& name) const {
  for (auto& s : scenes_) {
    if (s->name() == name && s.get() != persistentScene_) return s.get();
  }
  return nullptr;
}

Scene* Runtime::activeScene() {
  if (!activeScene_) activeScene_ = CreateScene("Untitled");
  return activeScene_;
}

bool Runtime::SetActiveScene(Scene* scene) {
  bool known = std::any_of(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
  if (!known || !scene->isLoaded()) {
    Log::Error("SetActiveScene: scene '{}' is not loaded", scene ? scene->name() : "(null)");
    return false;
  }
  activeScene_ = scene;
  return true;
}

Scene* Runtime::persistentScene() {
  if (!persistentScene_) {
    // Pushed directly rather than through CreateScene, which would make it the active scene when
    // there is none.
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
    persistentScene_ = scenes_.back().get();
  }
  return persistentScene_;
}

void Runtime::RemoveScene(Scene* scene) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
  if (it == scenes_.end()) return;
  if (inFrame_) {
    // Mid-frame the frame's callback list still names these objects: mark them now, delete them
    // with the end-of-frame destruction.
    for (auto& root : scene->roots_) Object::Destroy(root.get());
    if (std::find(pendingRemovals_.begin(), pendingRemovals_.end(), scene) == pendingRemovals_.end()) {
      pendingRemovals_.push_back(scene);
    }
    return;
  }
  // Destroy the roots one by one, last first; OnDestroy callbacks may still reach the scene.
  while (!scene->roots_.empty()) {
    GameObject* root = scene->roots_.back().get();
    Object::Destroy(root);
    Lifecycle::DestroyNow(*root);
  }
  // The callbacks may have added or removed scenes, which invalidates the iterator, so the scene
  // is looked up again.
  it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
  // Keeps the scene alive until the function returns, while the list and the pointers below let go
  // of it.
  std::unique_ptr<Scene> owned = std::move(*it);
  scenes_.erase(it);
  if (activeScene_ == scene) {
    activeScene_ = nullptr;
    for (auto& s : scenes_) {
      if (s.get() != persistentScene_ && s->isLoaded()) {
        activeScene_ = s.get();
        break;
      }
    }
  }
  if (persistentScene_ == scene) persistentScene_ = nullptr;
}

void Runtime::QueueDestroy(Object* object) { destroyQueue_.emplace_back(object, object->life()); }

void Runtime::FlushDestroyed() {
  // With the flag still set, RemoveScene would only queue the scenes again instead of removing
  // them.
  bool wasInFrame = std::exchange(inFrame_, false);
  for (Scene* scene : std::exchange(pendingRemovals_, {})) RemoveScene(scene);
  inFrame_ = wasInFrame;
  while (!destroyQueue_.empty()) {
    // The queue is moved out because destroying an object may queue more, which would grow the
    // vector under the inner loop; the outer loop then takes the new ones.
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& [object, life] : batch) {
      // An object can be queued twice, or be destroyed through another one earlier in the batch;
      // the shared life record outlives it and is read before the object pointer is used.
      if (!life->alive) continue;
      if (auto* o = dynamic_cast<GameObject*>(object)) {
        Lifecycle::DestroyNow(*o);
      } else if (auto* c = dynamic_cast<Component*>(object)) {
        Lifecycle::DestroyNow(*c);
      }
    }
  }
}

int Runtime::AddHook(FramePhase phase, std::function<void()> hook) {
  hooks_.push_back(std::make_unique<Hook>(Hook{nextHook_, phase, std::move(hook)}));
  return nextHook_++;
}

void Runtime::RemoveHook(int token) {
  for (auto& h : hooks_) {
    if (h->token == token) h->removed = true;
  }
  // While hooks run, the one removed may be the one running: it goes when the pass ends.
  if (!runningHooks_) std::erase_if(hooks_, [](auto& h) { return h->removed; });
}

void Runtime::RunHooks(FramePhase phase) {
  // By index, each hook called where it lies (boxed, so a hook adding hooks moves none): hooks
  // added during the pass wait for the next, hooks removed during it are not called.
  runningHooks_ = true;
  for (size_t i = 0, n = hooks_.size(); i < n; ++i) {
    Hook& h = *hooks_[i];
    if (h.phase != phase || h.removed) continue;
    Guarded("frame hook", nullptr, h.call);
  }
  runningHooks_ = false;
  std::erase_if(hooks_, [](auto& h) { return h->removed; });
}

void Runtime::Post(std::function<void()> call) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(call));
  // Runs with postedMutex_ held, so the handler must not call Post or SetWakeHandler: the mutex is
  // not recursive.
  if (wake_) wake_();
}

void Runtime::SetWakeHandler(std::function<void()> wake) {
  std::lock_guard lock(postedMutex_);
  wake_ = std::move(wake);
}

void Runtime::KeepAwake(const char* reason) {
  // Only the pointer is kept, so the text must stay valid until frameDemand has copied it; a
  // string literal does.
  if (!awakeReason_) awakeReason_ = reason ? reason : "(no reason given)";
}

void Runtime::WakeAfter(float seconds) {
  if (Time::timeScale() <= 0) return;
  // 3 s of game time at scale 0.5 take 6 s unscaled. A later change of the scale does not move the
  // stored time.
  WakeAfterUnscaled(seconds / Time::timeScale());
}

void Runtime::WakeAfterUnscaled(float seconds) {
  wakeAt_ = std::min(wakeAt_, Time::unscaledTimeAsDouble() + std::max(0.0f, seconds));
}

FrameDemand Runtime::frameDemand() {
  FrameDemand d;
  auto awake = [&d](const char* reason) {
    if (d.nextFrame) return;
    d.nextFrame = true;
    d.reason = reason;
    d.wakeIn = 0;
  };
  if (awakeReason_) awake(awakeReason_);
  {
    std::lock_guard lock(postedMutex_);
    if (!posted_.empty()) awake("posted calls");
  }
  if (!destroyQueue_.empty() || !pendingRemovals_.empty()) awake("objects to destroy");
  const double routineWake = routines_.NextWake();
  if (routineWake <= Time::unscaledTimeAsDouble()) awake("routines");
  // With wakeAt_ 12, a routine due at 11.5 and the clock at 10 this gives 1.5; when nothing is
  // timed the result stays infinity.
  if (!d.nextFrame) d.wakeIn = std::min(wakeAt_, routineWake) - Time::unscaledTimeAsDouble();
  return d;
}

void Runtime::RunPosted() {
  std::vector<std::function<void()>> calls;
  {
    std::lock_guard lock(postedMutex_);
    // Swapped out so that the calls run without the lock: one that posts again does not deadlock,
    // and its call waits for the next frame.
    calls.swap(posted_);
  }
  for (auto& c : calls) Guarded("posted call", nullptr, c);
}

std::string Runtime::DumpScenes() const {
  std::string out;
  struct Printer {
    std::string& out;
    void Print(const GameObject& o, int depth) {
      // The empty string padded to depth * 2 makes the indent: depth 1 gives two spaces.
      out += fmt::format("{:{}}{} [{}]", "", depth * 2, o.name(), o.activeSelf() ? "active" : "inactive");
      for (auto& c : o.components()) {
        if (c.get() == o.transform()) continue;
        out += ' ';
        std::string type = DemangledName(typeid(*c).name());
        // Drops the namespace: in engine::Renderer the last colon is at index 7, so the name
        // starts at 8.
        out += type.substr(type.rfind(':') == std::string::npos ? 0 : type.rfind(':') + 1);
        if (!c->enabled()) out += "(disabled)";
      }
      out += '\n';
      for (int i = 0; i < o.transform()->childCount(); ++i) Print(*o.transform()->GetChild(i)->gameObject(), depth + 1);
    }
  } printer{out};
  for (auto& s : scenes_) {
    out += fmt::format("scene '{}'{}\n", s->name(), s.get() == activeScene_ ? " (active)" : "");
    for (auto& r : s->roots()) printer.Print(*r, 1);
  }
  return out;
}

}  // namespace engine
