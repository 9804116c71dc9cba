#pragma once
// engine::tweening::HandleAccess — the bridge between public handles and the manager's
// animations, for the tween module's own files.
#include "engine/tween/Animation.h"
#include "engine/tween/TweenManager.h"

namespace engine::tweening {

struct HandleAccess {
  // Registers `animation` with the current manager and returns a handle of type H to it.
  template <typename H = Tween>
  static H Add(std::unique_ptr<Animation> animation) {
    return Make<H>(TweenManager::Get().Add(std::move(animation)));
  }
  template <typename H = Tween>
  static H Make(Animation* animation) {
    H handle;
    handle.slot_ = animation->slot;
    handle.id_ = animation->id;
    return handle;
  }
  // The live animation `handle` names, or null (dead, empty, or no runtime).
  static Animation* Resolve(const Tween& handle);
};

}  // namespace engine::tweening
