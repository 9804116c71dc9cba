#pragma once
// Scene-wide lookups.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

// The first component of type T (derived types count) on an active object of a loaded scene,
// scenes in load order, objects in hierarchy order; null when there is none.
template <typename T>
T* FindFirstObjectByType() {
  for (auto& scene : Runtime::Get().scenes()) {
    if (!scene->isLoaded()) continue;
    for (auto& root : scene->roots()) {
      if (T* found = root->GetComponentInChildren<T>(false)) return found;
    }
  }
  return nullptr;
}

}  // namespace engine
