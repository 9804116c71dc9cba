#pragma once
// The scripted player's hands on the shipped screens: find a control by its object's name and tap
// it through the pointer, as a player's finger would (routed by the UI's event system).
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"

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

// Presses and releases the pointer on the centre of `control`'s rectangle, then steps a frame.
inline void Tap(engine::testing::Harness& h, const engine::GameObject& control) {
  const engine::Vector2 at = control.GetComponent<engine::RectTransform>()->screenRect().center();
  engine::Input::InjectPointerDown(at);
  engine::Input::InjectPointerUp(at);
  h.Step();
}

}  // namespace e2e
