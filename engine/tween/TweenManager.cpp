/*
 * Owns the animations and advances them once per frame. Slots hold ownership and let a handle find
 * its animation by index and id, while roots_ keeps creation order and drives the frame walk.
 * Nothing is freed while the list is being walked: Compact does that after the walk in Step, so
 * the pointers in roots_ stay valid while callbacks add or kill tweens. A second hook late in the
 * frame keeps the runtime awake while something will move.
 */
#include "engine/tween/TweenManager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Animation.h"

namespace engine {
namespace {
uint64_t nextId = 1;  // process-wide, so a handle never names a tween of a later runtime

void DumpLine(std::string& out, const tweening::Animation& a, int depth) {
  std::string target = "-";
  // targetDead is asked before the target is touched, so a destroyed object is not dereferenced
  // for its name.
  if (a.targetLife)
    target = a.targetDead() ? "(destroyed)"
                            : fmt::format("{} '{}'", DemangledName(typeid(*a.target).name()), a.target->name());
  std::string loops = a.infinite() ? "inf" : std::to_string(a.loops);
  double full = a.fullDuration();
  // The empty string padded to depth * 2 makes the indent: 2 spaces for a root, 4 for its
  // children. `loop` counts from 0, so the first of 3 prints as 1/3.
  out += fmt::format("{:{}}#{} '{}' target={} t={:.3f}/{} loop {}/{}{}{}{}\n", "", depth * 2, a.id, a.name, target,
                     a.time, std::isinf(full) ? std::string("inf") : fmt::format("{:.3f}", full), a.loop + 1, loops,
                     a.paused ? " paused" : "", a.unscaled ? " unscaled" : "", a.begun ? "" : " waiting");
  a.ForEachChild([&](const tweening::Animation& child) {
    if (!child.stopped()) DumpLine(out, child, depth + 1);
  });
}
}  // namespace

TweenManager::TweenManager() : runtime_(&Runtime::Get()) {
  hook_ = runtime_->AddHook(FramePhase::Tweens, [this] { Step(Time::deltaTime(), Time::unscaledDeltaTime()); });
  // At the end of the frame, so tweens made or resumed after the tween phase count too.
  awakeHook_ = runtime_->AddHook(FramePhase::Render, [this] {
    if (awake()) runtime_->KeepAwake("tweens");
  });
}

// Both hooks capture `this`, so they must not outlast the manager.
TweenManager::~TweenManager() {
  runtime_->RemoveHook(hook_);
  runtime_->RemoveHook(awakeHook_);
}

TweenManager& TweenManager::Get() { return Runtime::Get().Service<TweenManager>(); }

tweening::Animation* TweenManager::Add(std::unique_ptr<tweening::Animation> animation) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  tweening::Animation* a = animation.get();
  a->slot = slot;
  a->id = nextId++;
  slots_[slot] = Slot{std::move(animation), a->id};
  roots_.push_back(a);
  return a;
}

tweening::Animation* TweenManager::Find(uint32_t slot, uint64_t id) const {
  // Slots are reused but ids are not. If a handle holds slot 3 with id 7 and that slot now holds
  // id 9, the ids differ and the old handle finds nothing.
  if (id == 0 || slot >= slots_.size() || slots_[slot].id != id) return nullptr;
  tweening::Animation* a = slots_[slot].animation.get();
  for (const tweening::Animation* p = a; p; p = p->parent) {
    if (p->stopped()) return nullptr;  // dead itself, or nested in a dead sequence
  }
  return a;
}

void TweenManager::Step(float deltaTime, float unscaledDeltaTime) {
  if (stepping_) {
    Log::Error("TweenManager::Step called from inside the tween phase; ignored");
    return;
  }
  stepping_ = true;
  // Walked by index up to the starting length, because a callback may lead to Add, which can
  // reallocate roots_; iterators would dangle.
  for (size_t i = 0, n = roots_.size(); i < n; ++i) {
    tweening::Animation* a = roots_[i];
    if (a->parent || a->paused) continue;
    if (a->stopped()) {
      a->killed = true;
      continue;
    }
    a->Advance(a->unscaled ? unscaledDeltaTime : deltaTime);
  }
  stepping_ = false;
  Compact();
}

void TweenManager::Compact() {
  // Decide first, free after: freeing a sequence frees its nested tweens, which may still be
  // listed further on.
  std::vector<tweening::Animation*> dead;
  size_t kept = 0;
  for (tweening::Animation* a : roots_) {
    if (a->parent) continue;  // now owned by its sequence
    if (a->stopped()) {
      dead.push_back(a);
      continue;
    }
    roots_[kept++] = a;
  }
  roots_.resize(kept);
  for (tweening::Animation* a : dead) Free(*a);
}

void TweenManager::Free(tweening::Animation& animation) {
  animation.ForEachChild([this](tweening::Animation& child) { Free(child); });
  // Read before the slot is cleared, since that destroys the animation. Children went first for
  // the same reason: the walk over them needs a living parent.
  uint32_t slot = animation.slot;
  slots_[slot] = Slot{};
  freeSlots_.push_back(slot);
}

int TweenManager::KillAll(const Object* target, bool complete, std::string_view name) {
  if (!target) return 0;
  int n = 0;
  for (size_t i = 0, count = roots_.size(); i < count; ++i) {
    tweening::Animation* a = roots_[i];
    // The life is compared as well as the address, since a new object may be allocated where a
    // dead tween's target used to be.
    if (a->parent || a->stopped() || a->target != target || a->targetLife != target->life()) continue;
    if (!name.empty() && a->name != name) continue;
    ++n;
    if (complete) {
      a->Complete();  // from the tween's own callback: right after its current step
    } else {
      a->Kill();
    }
  }
  return n;
}

int TweenManager::count() const {
  int n = 0;
  for (const tweening::Animation* a : roots_) n += !a->parent && !a->stopped();
  return n;
}

bool TweenManager::awake() const {
  const bool gameTimeRuns = Time::timeScale() > 0;
  for (const tweening::Animation* a : roots_) {
    if (a->parent || a->stopped() || a->paused || a->completed) continue;
    // At a time scale of 0 only an unscaled tween counts.
    if (a->unscaled || gameTimeRuns) return true;
  }
  return false;
}

std::string TweenManager::Dump() const {
  std::string out = fmt::format("tweens: {}\n", count());
  for (const tweening::Animation* a : roots_) {
    if (!a->parent && !a->stopped()) DumpLine(out, *a, 1);
  }
  return out;
}

}  // namespace engine
