/*
 * Saves a tree in three passes over shared state. Collect first enters the objects and components
 * into the WriteContext, so that a reference can tell whether its target lies inside the tree,
 * even further on. Write then builds the JSON and notes where each node went, while references ask
 * the context for ids. AddIds comes last, since only then is it known which nodes need an id.
 */
#include "engine/data/ObjectWriter.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Transform.h"
#include "engine/data/FieldKinds.h"
#include "engine/data/TypeRegistry.h"
#include "engine/data/WriteContext.h"

namespace engine {
namespace {

class Writer {
 public:
  explicit Writer(WriteContext& context) : context_(context) {}

  void Collect(const GameObject& o) {
    context_.AddToTree(&o);
    for (auto& c : o.components()) context_.AddToTree(c.get());
    for (int i = 0; i < o.transform()->childCount(); ++i) Collect(*o.transform()->GetChild(i)->gameObject());
  }

  void Write(const GameObject& o, Json& out, const std::string& path) {
    nodes_[&o] = path;
    out = Json::object();
    out["name"] = o.name();
    if (!o.activeSelf()) out["active"] = false;
    const Transform* t = o.transform();
    if (t->localPosition() != Vector3::zero())
      FieldTraits<Vector3>::Write(t->localPosition(), out["position"], context_);
    if (t->localRotation() != Quaternion::identity())
      FieldTraits<Quaternion>::Write(t->localRotation(), out["rotation"], context_);
    if (t->localScale() != Vector3::one()) FieldTraits<Vector3>::Write(t->localScale(), out["scale"], context_);

    Json components = Json::array();
    for (auto& c : o.components()) {
      // The Transform is in the component list but is saved as the object's placement.
      if (c.get() == t) continue;
      const TypeInfo* type = TypeRegistry::Of(*c);
      if (!type) {
        context_.Warning(fmt::format("component {} of '{}' is not registered; left out",
                                     DemangledName(typeid(*c).name()), o.name()));
        continue;
      }
      // Counts the components written so far, not those of the object, to match the array index:
      // after the Transform and a skipped unregistered one, the third gets /components/0.
      nodes_[c.get()] = path + "/components/" + std::to_string(components.size());
      Json& node = components.emplace_back(Json::object());
      node["type"] = type->name();
      if (!c->enabled()) node["enabled"] = false;
      type->fields().Write(type->Self(c.get()), node["fields"], context_);
    }
    if (!components.empty()) out["components"] = std::move(components);

    if (t->childCount() > 0) {
      Json& children = out["children"] = Json::array();
      for (int i = 0; i < t->childCount(); ++i) {
        std::string childPath = path + "/children/" + std::to_string(i);
        // The recursion fills the new element before the next one is added, so no reference into
        // the array is used after it grows.
        Write(*t->GetChild(i)->gameObject(), children.emplace_back(), childPath);
      }
    }
  }

  // Gives the objects and components that references named their ids.
  void AddIds(Json& root) {
    for (auto& [object, id] : context_.ids()) {
      // The pointers hold only fixed keys and numbers, so they need no escaping; "" is the root. A
      // component that was left out has no entry and is passed over.
      auto it = nodes_.find(object);
      if (it != nodes_.end()) root[Json::json_pointer(it->second)]["id"] = id;
    }
  }

 private:
  WriteContext& context_;
  std::unordered_map<const Object*, std::string> nodes_;  // JSON pointer of each written node
};

}  // namespace

void WriteObjectTree(const GameObject& root, Json& out) {
  WriteContext context("saving '" + root.name() + "'");
  Writer writer(context);
  writer.Collect(root);
  writer.Write(root, out, "");
  writer.AddIds(out);
}

std::string SaveObjectTree(const GameObject& root) {
  Json out;
  WriteObjectTree(root, out);
  return out.dump(2);
}

}  // namespace engine
