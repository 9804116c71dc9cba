/*
 * Builds object trees and keeps their links, components and activity in step. Place, SetActive and
 * AddComponent first change the object's own state, then hand over to Lifecycle, which works from
 * that state. Destruction is split: the subtree is marked at once and the object is queued with
 * Runtime.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Check.h"
#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string name) {
  SetName(std::move(name));
  auto t = Component::Make<Transform>();
  t->gameObject_ = this;
  transform_ = t.get();
  components_.push_back(std::move(t));
  framed_ = 1;  // the Transform, until it starts
}

// Popping one by one fixes the order, and the Transform, added first by the constructor, goes
// last.
GameObject::~GameObject() {
  // Children first, then components, last added first.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

std::unique_ptr<GameObject> GameObject::CreateDormant(std::string name) {
  return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Place(CreateDormant(std::move(name)), parent);
}

GameObject* GameObject::Place(std::unique_ptr<GameObject> tree, Transform* parent, Scene* scene) {
  ENGINE_CHECK_V(tree, nullptr, "GameObject::Place: no object tree to place");
  // Taken before the moves below empty `tree`; the new owner keeps the object at the same address.
  GameObject* object = tree.get();
  // With a parent, `scene` is ignored and scene_ stays unset, since scene() reads it from the
  // topmost ancestor.
  if (parent) {
    object->parent_ = parent->gameObject();
    parent->gameObject()->children_.push_back(std::move(tree));
    // framed_ counts a whole subtree, so a placed tree with 3 framed components adds 3 to its
    // parent, not 1.
    Lifecycle::CountFramed(parent->gameObject(), object->framed_);
  } else {
    if (!scene) scene = Runtime::Get().activeScene();
    object->scene_ = scene;
    scene->roots_.push_back(std::move(tree));
  }
  object->transform()->Moved();
  object->transform()->NoteShapeChange();
  // Runs after linking, because activity depends on the ancestors and the scene.
  Lifecycle::Sync(*object);
  return object;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Lifecycle::NoteChange();
  Lifecycle::Sync(*this);
}

Scene* GameObject::scene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  ENGINE_CHECK_V(component, nullptr, "GameObject::AddComponent: no component to add to '{}'", name());
  // The rejected component is still owned by the parameter and is destroyed on return.
  if (dynamic_cast<Transform*>(component.get())) {
    Log::Error("'{}' already has a Transform", name());
    return nullptr;
  }
  Component* c = component.get();
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  Lifecycle::CountFramed(this, 1);
  transform_->NoteShapeChange();
  // Awake and OnEnable may run here, so the owner pointer and the list entry must already be set.
  Lifecycle::SyncComponent(*c);
  return c;
}

void GameObject::RequestDestroy() {
  // The whole subtree reads as being destroyed at once, so its components get no further
  // updates and its event listeners are skipped for the rest of the frame.
  Lifecycle::MarkDestroying(*this);
  Runtime::Get().QueueDestroy(this);
}

void DontDestroyOnLoad(GameObject* object) {
  ENGINE_CHECK(object, "DontDestroyOnLoad: no object");
  GameObject* root = object->transform()->root()->gameObject();
  if (root != object) {
    Log::Warning("DontDestroyOnLoad of '{}': only roots survive unloads, so its root '{}' is kept", object->name(),
                 root->name());
  }
  Lifecycle::MoveRoot(*root, *Runtime::Get().persistentScene());
}

}  // namespace engine
