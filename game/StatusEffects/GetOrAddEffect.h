#pragma once
// Game::GetOrAddEffect<T>(object) — the status effect T of a fighter's object: the one it carries,
// or a fresh one (all fields 0 / false) added to it. A fighter carries at most one effect of each
// kind, so every setter of an effect goes through here.
//
// An effect removed earlier in the same frame (destroyed, gone at the end of the frame) is still
// found and returned.
#include "engine/core/GameObject.h"

namespace Game {

template <typename T>
T& GetOrAddEffect(engine::GameObject& object) {
  if (T* existing = object.GetComponent<T>()) return *existing;
  return *object.AddComponent<T>();
}

}  // namespace Game
