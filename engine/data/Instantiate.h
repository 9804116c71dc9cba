#pragma once
// engine::Instantiate — copies of templates and of live objects.
//
//   GameObject* gem = engine::Instantiate(*engine::Templates::Get("Gem"), cellPosition, {}, board);
//   Enemy* e = engine::Instantiate(*_enemyTemplate, spawn, Quaternion::identity(), parent);  // a Ref<Enemy>
//
// The copy is made as CloneTree does (Clone.h): described fields copied, references into the
// original's subtree redirected to the copy, others kept. Its root is named "<name>(Clone)" and
// placed under `parent`, or as a root of the active scene when `parent` is null; then its active
// objects run Awake and OnEnable (with the references already remapped), and Start next frame.
// Without a position the copy keeps the original's local placement; with one, `position` and
// `rotation` are world values.
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

class Transform;

GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// Copies the component's whole object and returns the copy's matching component (null, with an
// error, when that component's type is not registered).
Component* InstantiateComponent(const Component& original, const Vector3* position, const Quaternion* rotation,
                                Transform* parent);

template <typename T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Transform* parent = nullptr) {
  return dynamic_cast<T*>(InstantiateComponent(original, nullptr, nullptr, parent));
}

template <typename T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Vector3 position, Quaternion rotation,
                                                        Transform* parent = nullptr) {
  return dynamic_cast<T*>(InstantiateComponent(original, &position, &rotation, parent));
}

}  // namespace engine
