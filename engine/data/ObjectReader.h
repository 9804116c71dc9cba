#pragma once
// engine::ObjectReader — builds dormant object trees from the object format of scene and template
// files (content/README.md):
//
//   {"name": "Hero", "active": true, "id": "hero",
//    "position": [0, 1, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1],
//    "components": [{"type": "Health", "id": "heroHealth", "enabled": true, "fields": {"maxHealth": 30}}],
//    "children": [ ...objects ]}
//   {"template": "Gem", "name"?: ..., "id"?: ..., "active"?: ..., "position"?: ..., "rotation"?: ..., "scale"?: ...}
//
// Every key is optional but "type" in a component (and "template" in an instance); "name"
// defaults to "GameObject" (an instance: the template's name). "id"s are registered in the
// context's ObjectIds for object and component references. The trees are dormant: no callbacks
// until placed. Errors are logged through the context and the rest is built.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "engine/data/ReadContext.h"

namespace engine {

class ObjectReader {
 public:
  // The context needs ids; run context.ResolveDeferred() once the whole file is read.
  explicit ObjectReader(ReadContext& context) : context_(context) {}

  // The object at the context's current path; null when none can be made (not an object, an
  // unknown template).
  std::unique_ptr<GameObject> Read(const Json& in);

 private:
  std::unique_ptr<GameObject> ReadInstance(const Json& in);
  void ReadComponent(GameObject& object, const Json& in);
  void Register(const Json& id, GameObject* object, Component* component);

  ReadContext& context_;
};

// Reads one object tree (the template file form) from JSON text, references resolved; null when
// the text is no valid JSON or holds no object. `label` names it in messages.
std::unique_ptr<GameObject> LoadObjectTree(std::string_view text, const std::string& label);

}  // namespace engine
