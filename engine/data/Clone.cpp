/*
 * Copies an object tree in two passes that share one original-to-copy map. The first walks the
 * tree depth first, creating objects and components, entering them in the map and queueing the
 * component pairs. The second copies the described fields with the map complete, so a reference to
 * an object visited later is redirected too.
 */
#include "engine/data/Clone.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
namespace {

struct Cloner {
  CloneContext& copies;
  // Pairs waiting for their fields to be copied; the second of each pair is owned by its new
  // object.
  std::vector<std::pair<const Component*, Component*>> components;

  std::unique_ptr<GameObject> Copy(const GameObject& original) {
    auto copy = GameObject::CreateDormant(original.name());
    copies.Map(&original, copy.get());
    const Transform* from = original.transform();
    Transform* to = copy->transform();
    to->SetLocalPosition(from->localPosition());
    to->SetLocalRotation(from->localRotation());
    to->SetLocalScale(from->localScale());
    copies.Map(from, to);

    for (auto& c : original.components()) {
      // The new object already has its transform, filled and mapped above; making another here
      // would duplicate it.
      if (c.get() == from) continue;
      const TypeInfo* type = TypeRegistry::Of(*c);
      if (!type) {
        Log::Error("cannot copy component {} of '{}': its type is not registered", DemangledName(typeid(*c).name()),
                   original.name());
        continue;
      }
      auto* made = static_cast<Component*>(type->MakeObject().release());
      if (auto* behaviour = dynamic_cast<const Behaviour*>(c.get())) {
        // `made` was created from the type of `c`, so it is a Behaviour as well.
        static_cast<Behaviour*>(made)->SetEnabled(behaviour->enabled());
      }
      copy->AddComponent(std::unique_ptr<Component>(made));
      copies.Map(c.get(), made);
      components.emplace_back(c.get(), made);
    }
    for (int i = 0; i < from->childCount(); ++i) {
      GameObject::Place(Copy(*from->GetChild(i)->gameObject()), to);
    }
    copy->SetActive(original.activeSelf());
    return copy;
  }
};

}  // namespace

ClonedTree CloneTree(const GameObject& original) {
  ClonedTree result;
  Cloner cloner{result.copies, {}};
  result.root = cloner.Copy(original);
  // Fields last, once every copy exists, so that references anywhere in the tree remap.
  for (auto& [from, to] : cloner.components) {
    // Not null here: Copy queues a component only after finding its type.
    const TypeInfo* type = TypeRegistry::Of(*from);
    type->fields().Copy(type->Self(from), type->Self(to), result.copies);
  }
  return result;
}

}  // namespace engine
