/*
 * Turns a cloned tree into a live object: clone first, then name and position the still dormant
 * root, then place it. That order matters because placing wakes the copy, so its Awake already
 * sees the final name and transform. The three public functions differ in how they find the tree
 * to clone and what they return.
 */
#include "engine/data/Instantiate.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Clone.h"

namespace engine {
namespace {

GameObject* PlaceCopy(ClonedTree& tree, const Vector3* position, const Quaternion* rotation, Transform* parent) {
  GameObject* root = tree.root.get();
  root->SetName(root->name() + "(Clone)");
  Transform* t = root->transform();
  // The dormant root has no parent yet: convert world values into the parent's space by hand.
  if (position) t->SetLocalPosition(parent ? parent->InverseTransformPoint(*position) : *position);
  // Cancels the parent's world rotation: under a parent turned 90 degrees about Y, a requested
  // world turn of 90 about Y becomes a local identity.
  if (rotation) t->SetLocalRotation(parent ? parent->rotation().inverse() * *rotation : *rotation);
  return GameObject::Place(std::move(tree.root), parent);
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  ClonedTree tree = CloneTree(original);
  return PlaceCopy(tree, nullptr, nullptr, parent);
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  ClonedTree tree = CloneTree(original);
  return PlaceCopy(tree, &position, &rotation, parent);
}

Component* InstantiateComponent(const Component& original, const Vector3* position, const Quaternion* rotation,
                                Transform* parent) {
  if (!original.gameObject()) {
    Log::Error("Instantiate: the component is on no object");
    return nullptr;
  }
  ClonedTree tree = CloneTree(*original.gameObject());
  // Looked up by the original's address; when this gives null, the cloned object is still placed.
  auto* copy = static_cast<Component*>(tree.copies.CopyOf(&original));
  PlaceCopy(tree, position, rotation, parent);
  return copy;
}

}  // namespace engine
