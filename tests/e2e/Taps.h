#pragma once
// The scripted player's hands on the shipped screens: a control found by its object's name and
// pressed at the centre of its rectangle on the screen, through the pointer routing of the UI, as
// a finger would.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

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

// The first object named `name` in `o`'s subtree that is active in its hierarchy, in hierarchy order.
inline engine::GameObject* FindActiveIn(engine::GameObject& o, const std::string& name) {
  if (!o.activeInHierarchy()) return nullptr;
  if (o.name() == name) return &o;
  engine::Transform* t = o.transform();
  for (int i = 0, n = t->childCount(); i < n; ++i) {
    if (engine::GameObject* found = FindActiveIn(*t->GetChild(i)->gameObject(), name)) return found;
  }
  return nullptr;
}

// The first object named `name` that is active in its hierarchy, in scene and hierarchy order.
inline engine::GameObject* FindActive(const std::string& name) {
  for (int s = 0; s < engine::SceneManager::sceneCount(); ++s) {
    for (const auto& root : engine::SceneManager::GetSceneAt(s)->roots()) {
      if (engine::GameObject* found = FindActiveIn(*root, name)) return found;
    }
  }
  return nullptr;
}

inline engine::Vector2 CentreOf(const engine::GameObject& o) {
  return o.GetComponent<engine::RectTransform>()->screenRect().center();
}

// The object's control (a button or toggle, on it or below it) can be pressed now: it is shown, interactable, and what
// the pointer meets at its centre belongs to it.
inline bool Tappable(const std::string& name) {
  engine::GameObject* o = FindActive(name);
  if (!o || !o->GetComponent<engine::RectTransform>()) return false;
  engine::Selectable* button = o->GetComponentInChildren<engine::Selectable>();
  if (!button || !button->IsInteractable()) return false;
  engine::GameObject* hit = engine::EventSystem::RaycastTarget(CentreOf(*o));
  for (engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
    if (t->gameObject() == button->gameObject()) return true;
  }
  return false;
}

// Waits (up to `maxFrames`) until the named button can be pressed, then taps its centre and steps
// a frame, so the click has been handled when this returns.
inline ::testing::AssertionResult TapButton(engine::testing::Harness& h, const std::string& name, int maxFrames = 600) {
  if (!h.RunUntil([&] { return Tappable(name); }, maxFrames)) {
    return ::testing::AssertionFailure() << "the button '" << name << "' never became pressable\n" << h.LogText();
  }
  const engine::Vector2 at = CentreOf(*FindActive(name));
  engine::Input::InjectPointerDown(at);
  engine::Input::InjectPointerUp(at);
  h.Step();
  return ::testing::AssertionSuccess();
}

// Opens the main menu's developer overlay: three quick taps on its hidden corner button.
inline ::testing::AssertionResult OpenDebugOverlay(engine::testing::Harness& h) {
  for (int tap = 0; tap < 3; ++tap) {
    if (auto tapped = TapButton(h, "HiddenButton"); !tapped) return tapped;
  }
  if (!FindActive("DebugCloseButton")) return ::testing::AssertionFailure() << "the developer overlay did not open";
  return ::testing::AssertionSuccess();
}

}  // namespace e2e
