#pragma once
// The e2e player's eyes on the shipped screens: a component found by its object's name, also on a
// screen that is not shown (taps go through Taps.h).
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace e2e {

// The first component T on an object named `name` in the loaded scenes (inactive ones included),
// scenes in load order, objects in hierarchy order; null when there is none.
template <typename T>
T* Find(std::string_view name) {
  for (auto& scene : engine::Runtime::Get().scenes()) {
    if (!scene->isLoaded()) continue;
    for (auto& root : scene->roots()) {
      for (T* c : root->GetComponentsInChildren<T>(true)) {
        if (c->gameObject()->name() == name) return c;
      }
    }
  }
  return nullptr;
}

}  // namespace e2e
