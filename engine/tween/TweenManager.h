#pragma once
// engine::TweenManager — the runtime service that owns every tween and sequence and advances
// them once per frame in the tween phase (after Update, before routines; see Runtime.h).
//
// Order: top-level tweens and sequences advance in creation order (a sequence advances its
// nested tweens itself). The list is walked up to its length when the phase began, so tweens made
// during the phase (by tween callbacks) wait for the next frame; tweens made anywhere else before
// the phase advance in it, by the whole frame delta. Dead tweens are dropped after the phase,
// keeping the order of the rest.
//
// Each top-level tween advances by Time::deltaTime(), or Time::unscaledDeltaTime() when unscaled;
// a paused one holds. A tween whose target (or owner) has died is killed silently.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class Runtime;
namespace tweening {
class Animation;
}

class TweenManager {
 public:
  TweenManager();  // hooks itself into the current runtime's tween phase
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The current runtime's manager (made on first use).
  static TweenManager& Get();

  // The tween phase: advances every top-level tween. Called by the runtime's hook.
  void Step(float deltaTime, float unscaledDeltaTime);

  // See Tween::KillAll.
  int KillAll(const Object* target, bool complete, std::string_view name);

  // Live top-level tweens and sequences.
  int count() const;
  // Whether a tween will move in the next frame: one is live, not paused, not completed, and
  // unscaled or the time scale is above 0. While it is, the manager keeps the runtime awake
  // (Runtime::KeepAwake, checked at the end of each frame).
  bool awake() const;
  // One line per live tween, in update order, nested tweens indented under their sequence:
  // id, name, target, time, loop and flags.
  std::string Dump() const;

  // For handles and factories: takes ownership and queues `animation` at the end of the order.
  tweening::Animation* Add(std::unique_ptr<tweening::Animation> animation);
  // The live animation a handle names, or null.
  tweening::Animation* Find(uint32_t slot, uint64_t id) const;

 private:
  struct Slot {
    std::unique_ptr<tweening::Animation> animation;
    uint64_t id = 0;
  };
  void Free(tweening::Animation& animation);
  void Compact();

  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<tweening::Animation*> roots_;  // creation order; nested and dead ones dropped after each phase
  Runtime* runtime_;
  int hook_ = 0, awakeHook_ = 0;
  bool stepping_ = false;
};

}  // namespace engine
