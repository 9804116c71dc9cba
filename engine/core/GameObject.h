#pragma once
// engine::GameObject — a named node of a scene: an active flag, a Transform (always its first
// component), further components in the order they were added, and ordered children.
//
// Ownership: a scene owns its root objects, an object owns its components and its children.
// Everyone else holds Ref<>. Objects that belong to no scene are dormant: templates kept by the
// asset database. They get no life-cycle callbacks until placed into a scene.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  // Makes an object in the active scene, or under `parent` when given.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // Makes a dormant object (no scene, no callbacks), to be filled and placed later.
  static std::unique_ptr<GameObject> CreateDormant(std::string name);
  // Places a dormant tree under `parent`, or as a root of `scene` (the active scene when null),
  // keeping its local placement; runs the creation steps of its active objects.
  static GameObject* Place(std::unique_ptr<GameObject> tree, Transform* parent, Scene* scene = nullptr);

  Transform* transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  // Active itself and all its ancestors, and placed in a loaded scene. Kept up to date by every
  // change of activity, parent or scene state, so reading it costs nothing however deep the object.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating runs Awake where it has not run yet, then OnEnable; deactivating runs OnDisable
  // and stops the routines of the object and its descendants.
  void SetActive(bool active);

  // The scene the object belongs to; null for dormant objects.
  Scene* scene() const;

  // Adds a component of type T (default constructed). On an active object its Awake and
  // OnEnable run before this returns.
  template <typename T>
  T* AddComponent();
  Component* AddComponent(std::unique_ptr<Component> component);

  // Lookups accept derived types (see ComponentCast.h for the type test). "InChildren" searches self first, then
  // descendants depth first in sibling order; without `includeInactive` only objects active in the hierarchy count.
  // "InParent" searches self, then ancestors.
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 protected:
  void RequestDestroy() override;

 private:
  friend class Transform;
  friend class Lifecycle;
  friend class Scene;
  explicit GameObject(std::string name);

  // Calls f(object) for self and each descendant, pre-order, skipping inactive subtrees unless
  // includeInactive; stops when f returns true.
  template <typename F>
  bool Walk(bool includeInactive, F&& f) const;
  template <typename F>
  bool WalkTree(bool includeInactive, F& f) const;

  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // for roots
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;  // components_.front(), kept for the object's whole life
  // Components of this subtree the frame loop still calls (Lifecycle::IsFramed), inactive ones
  // included; kept by Lifecycle::CountFramed.
  int framed_ = 0;
};

// Marks a root object (or the root above it) to survive scene unloads.
void DontDestroyOnLoad(GameObject* object);

template <typename T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  return static_cast<T*>(AddComponent(Component::Make<T>()));
}

template <typename T>
T* GameObject::GetComponent() const {
  for (auto& c : components_) {
    if (auto* t = ComponentCast<T>(c.get()); t && c->life()->alive) return t;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_) {
    if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
  }
  return out;
}

template <typename F>
bool GameObject::Walk(bool includeInactive, F&& f) const {
  if (!includeInactive && !activeInHierarchy()) return false;
  return WalkTree(includeInactive, f);
}

template <typename F>
bool GameObject::WalkTree(bool includeInactive, F& f) const {
  if (f(*this)) return true;
  for (auto& child : children_) {
    if (!includeInactive && !child->activeSelf_) continue;
    if (child->WalkTree(includeInactive, f)) return true;
  }
  return false;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  Walk(includeInactive, [&](const GameObject& o) { return (found = o.GetComponent<T>()) != nullptr; });
  return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  Walk(includeInactive, [&](const GameObject& o) {
    for (T* t : o.GetComponents<T>()) out.push_back(t);
    return false;
  });
  return out;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!includeInactive && !o->activeInHierarchy()) continue;
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

inline Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
