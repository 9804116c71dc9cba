#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// A vector lent to one walk while it runs: taken empty from a pool (keeping the capacity earlier
// walks gave it) and given back when the walk ends. A callback that syncs or destroys again from
// inside a walk borrows a vector of its own, and walks after the first few allocate nothing.
template <typename T>
class Borrowed {
 public:
  Borrowed() {
    if (!Pool().empty()) {
      v_ = std::move(Pool().back());
      Pool().pop_back();
    }
  }
  ~Borrowed() {
    v_.clear();
    Pool().push_back(std::move(v_));
  }
  Borrowed(const Borrowed&) = delete;
  Borrowed& operator=(const Borrowed&) = delete;

  std::vector<T>& operator*() { return v_; }
  std::vector<T>* operator->() { return &v_; }

 private:
  // Never freed: the runtime made on demand is destroyed at exit, after any pool would be.
  static std::vector<std::vector<T>>& Pool() {
    static auto* pool = new std::vector<std::vector<T>>;
    return *pool;
  }
  std::vector<T> v_;
};

using LiveComponent = std::pair<Component*, std::shared_ptr<Life>>;

}  // namespace

// Visits `root`'s subtree in pre-order, each object before its children are looked at. A stack of
// its own: a deep hierarchy costs heap, not call stack.
template <typename F>
void Lifecycle::Walk(GameObject& root, F&& visit) {
  Borrowed<GameObject*> stack;
  stack->push_back(&root);
  while (!stack->empty()) {
    GameObject* o = stack->back();
    stack->pop_back();
    visit(*o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack->push_back(it->get());
  }
}

void Lifecycle::MarkDestroying(GameObject& root) {
  Walk(root, [](GameObject& o) {
    o.life()->destroying = true;
    for (auto& c : o.components_) c->life()->destroying = true;
  });
}

void Lifecycle::RefreshOne(GameObject& o) {
  const bool above = o.parent_ ? o.parent_->activeInHierarchy_ : o.scene_ && o.scene_->isLoaded();
  o.activeInHierarchy_ = o.activeSelf_ && above;
}

void Lifecycle::RefreshActive(GameObject& root) { Walk(root, RefreshOne); }

void Lifecycle::Enable(Component& c) {
  c.enableCalled_ = true;
  c.SetListening(true);
  Guarded("OnEnable", &c, [&] { c.OnEnable(); });
}

void Lifecycle::Disable(Component& c) {
  c.enableCalled_ = false;
  Guarded("OnDisable", &c, [&] { c.OnDisable(); });
  c.SetListening(false);
}

void Lifecycle::SyncComponent(Component& c) {
  GameObject* o = c.gameObject_;
  if (!o || !c.life()->alive) return;
  bool active = o->activeInHierarchy();
  if (active && !c.awoken_) {
    c.awoken_ = true;
    c.awakeFrame_ = Time::frameCount();
    Guarded("Awake", &c, [&] { c.Awake(); });
    active = o->activeInHierarchy();  // Awake may have switched things off
  }
  bool want = active && c.awoken_ && c.enabled() && !c.IsDestroying();
  if (want && !c.enableCalled_) {
    Enable(c);
    if (!c.started_ && Runtime::Exists()) Runtime::Get().KeepAwake("components to start");  // Start comes next frame
  } else if (!want && c.enableCalled_) {
    Disable(c);
  }
  if (!active && Runtime::Exists()) Runtime::Get().routines().StopAll(&c);
}

void Lifecycle::Sync(GameObject& root) {
  // The whole subtree's activity first, then the callbacks, over a snapshot: callbacks may add or
  // move objects; those sync themselves when they do.
  Borrowed<LiveComponent> components;
  Walk(root, [&](GameObject& o) {
    RefreshOne(o);
    for (auto& c : o.components_) components->emplace_back(c.get(), c->life());
  });
  for (auto& [c, life] : *components) {
    if (life->alive) SyncComponent(*c);
  }
}

std::unique_ptr<GameObject> Lifecycle::Detach(GameObject& object) {
  auto& list = object.parent_ ? object.parent_->children_ : (object.scene_ ? object.scene_->roots_ : object.children_);
  if (&list == &object.children_) return nullptr;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
  if (it == list.end()) return nullptr;
  NoteChange();
  CountFramed(object.parent_, -object.framed_);
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  return owned;
}

void Lifecycle::MoveRoot(GameObject& root, Scene& to) {
  if (root.parent_ || root.scene_ == &to) return;
  std::unique_ptr<GameObject> owned = Detach(root);
  if (!owned) return;
  root.scene_ = &to;
  to.roots_.push_back(std::move(owned));
  Sync(root);
}

void Lifecycle::DestroyNow(GameObject& object) {
  Borrowed<LiveComponent> components;
  Walk(object, [&](GameObject& o) {
    o.life()->destroying = true;
    for (auto& c : o.components_) {
      c->life()->destroying = true;
      components->emplace_back(c.get(), c->life());
    }
  });
  for (auto& [c, life] : *components) {
    if (life->alive && c->enableCalled_) Disable(*c);
  }
  for (auto& [c, life] : *components) {
    if (!life->alive) continue;
    if (Runtime::Exists()) Runtime::Get().routines().StopAll(c);
    if (c->awoken_) Guarded("OnDestroy", c, [&] { c->OnDestroy(); });
  }
  // The callbacks above may have destroyed the object already (a parent's OnDestroy freeing it
  // is impossible: deletion only happens here), so it is still linked.
  std::unique_ptr<GameObject> owned = Detach(object);
  owned.reset();
}

void Lifecycle::DestroyNow(Component& c) {
  if (c.enableCalled_) Disable(c);
  if (Runtime::Exists()) Runtime::Get().routines().StopAll(&c);
  if (c.awoken_) Guarded("OnDestroy", &c, [&] { c.OnDestroy(); });
  GameObject* o = c.gameObject_;
  auto& list = o->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it == list.end()) return;
  if (IsFramed(c)) CountFramed(o, -1);
  list.erase(it);
}

void Lifecycle::Collect(std::vector<Component*>& out) {
  Borrowed<GameObject*> stack;
  for (auto& scene : Runtime::Get().scenes()) {
    if (!scene->isLoaded()) continue;
    for (auto root = scene->roots_.rbegin(); root != scene->roots_.rend(); ++root) stack->push_back(root->get());
    while (!stack->empty()) {
      GameObject* o = stack->back();
      stack->pop_back();
      if (!o->activeSelf_ || o->framed_ == 0) continue;
      for (auto& c : o->components_) {
        if (IsFramed(*c)) out.push_back(c.get());
      }
      for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack->push_back(it->get());
    }
  }
}

// Once started, a component is left out where its class has no Update or LateUpdate.
bool Lifecycle::IsFramed(const Component& c) { return !c.started_ || c.frameCalls_ != 0; }

void Lifecycle::CountFramed(GameObject* from, int delta) {
  for (GameObject* o = from; o && delta != 0; o = o->parent_) o->framed_ += delta;
}

void Lifecycle::RunStart(Component& c) {
  if (c.started_ || !c.enableCalled_ || c.IsDestroying() || Time::frameCount() <= c.awakeFrame_) return;
  c.started_ = true;
  if (c.frameCalls_ == 0) {  // no longer collected
    NoteChange();
    CountFramed(c.gameObject_, -1);
  }
  Guarded("Start", &c, [&] { c.Start(); });
}

void Lifecycle::RunUpdate(Component& c) {
  if (!c.started_ || !c.enableCalled_ || c.IsDestroying()) return;
  Guarded("Update", &c, [&] { c.Update(); });
}

void Lifecycle::RunLateUpdate(Component& c) {
  if (!c.started_ || !c.enableCalled_ || c.IsDestroying()) return;
  Guarded("LateUpdate", &c, [&] { c.LateUpdate(); });
}

}  // namespace engine
