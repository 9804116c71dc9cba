/*
 * Converts references between JSON and live pointers. On reading, null, assets and templates are
 * assigned at once, while ids of objects and components are looked up in deferred work, after the
 * file's tree is built. `accepts` decides whether a candidate fits the field's type, and `assign`
 * is called only on success, so a failed reference leaves its field as it was. On writing, an
 * object or component becomes an id if it lies inside the saved tree, else a template name, else
 * null with a warning.
 */
#include "engine/data/ReferenceField.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/TemplateDatabase.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
namespace {

const char* kObjectForms =
    "{\"object\": id}, {\"component\": id}, {\"object\": id, \"type\": name}, {\"template\": name} or null";

// The component of `object` a component reference means: of the registered type `typeName` when
// given, else the first one that `accepts` takes. Null with the reason in `whyNot`.
Component* PickComponent(const GameObject& object, const std::string* typeName, bool (*accepts)(const Object*),
                         const std::string& expected, std::string& whyNot) {
  if (typeName && *typeName == "Transform") {
    if (accepts(object.transform())) return object.transform();
    whyNot = fmt::format("a Transform is not a {}", expected);
    return nullptr;
  }
  const TypeInfo* type = typeName ? TypeRegistry::Find(*typeName) : nullptr;
  if (typeName && !type) {
    whyNot = fmt::format("unknown component type '{}'", *typeName);
    return nullptr;
  }
  for (auto& c : object.components()) {
    // A named type must match exactly: asking for a base type does not find a component of a
    // derived one. Without a name, derived ones fit wherever `accepts` takes them.
    if (type && std::type_index(typeid(*c)) != type->type()) continue;
    if (accepts(c.get())) return c.get();
  }
  whyNot = fmt::format("'{}' has no {}", object.name(), typeName ? *typeName : expected);
  return nullptr;
}

void ReadAssetReference(const Json& in, ReadContext& context, bool (*accepts)(const Object*),
                        const std::string& typeName, const std::function<void(Object*)>& assign) {
  const Json* name = in.is_string() ? &in : JsonMember(in, "asset");
  if (!name || !name->is_string() || (in.is_object() && in.size() != 1)) {
    context.Error(
        fmt::format("expected an asset name (\"Name\" or {{\"asset\": \"Name\"}}) or null, got {}", JsonDescribe(in)));
    return;
  }
  const std::string& assetName = name->get_ref<const std::string&>();
  AssetDatabase& db = AssetDatabase::Current();
  // On a miss the name is looked up again without the type filter, only to tell an asset of the
  // wrong type from an unknown name.
  if (Asset* asset = db.Find(assetName, accepts)) {
    assign(asset);
  } else if (db.Find(assetName, [](const Object*) { return true; })) {
    context.Error(fmt::format("asset '{}' is not a {}", assetName, typeName));
  } else {
    context.Error(fmt::format("unknown asset '{}' (expected a {})", assetName, typeName));
  }
}

}  // namespace

void ReadReference(const Json& in, ReadContext& context, ReferenceTarget target, bool (*accepts)(const Object*),
                   const std::string& typeName, std::function<void(Object*)> assign) {
  if (in.is_null()) {
    assign(nullptr);
    return;
  }
  if (target == ReferenceTarget::Asset) {
    ReadAssetReference(in, context, accepts, typeName, assign);
    return;
  }
  const Json* object = JsonMember(in, "object");
  const Json* component = JsonMember(in, "component");
  const Json* templ = JsonMember(in, "template");
  const Json* type = JsonMember(in, "type");
  bool componentTarget = target == ReferenceTarget::Component;
  // Equals in.size() only if no unknown key is present. {"object": "hero", "typ": "Health"} counts
  // 1 of 2 and is refused; with "type" it counts 2 of 2 and passes for a component target.
  std::size_t known = (object != nullptr) + (component != nullptr) + (templ != nullptr) + (type != nullptr);
  const Json* key = object ? object : component ? component : templ;
  // The order matters: `key` is null when no target key is present, so the count of exactly one is
  // tested before key->is_string(). "type" picks among the components of an object or template, so
  // it is refused beside "component", which already names one.
  bool shapeOk = in.is_object() && known == in.size() &&
                 (object != nullptr) + (component != nullptr) + (templ != nullptr) == 1 && key->is_string() &&
                 (!type || (type->is_string() && componentTarget && !component)) && (!component || componentTarget);
  if (!shapeOk) {
    context.Error(fmt::format("expected a reference to a {}: {}; got {}", typeName, kObjectForms, JsonDescribe(in)));
    return;
  }
  const std::string& name = key->get_ref<const std::string&>();
  // Copied, as `name` is by the capture below, so the deferred work does not depend on the JSON
  // node.
  std::optional<std::string> componentType;
  if (type) componentType = type->get<std::string>();

  if (templ) {
    std::string whyNot;
    GameObject* root = TemplateDatabase::Current().Find(name, &whyNot);
    // An object target takes the template's root itself; a component target takes a component of
    // that root, and its children are not searched.
    Object* found = root;
    if (root && componentTarget) {
      found = PickComponent(*root, componentType ? &*componentType : nullptr, accepts, typeName, whyNot);
    }
    if (!found) {
      context.Error(whyNot);
      return;
    }
    assign(found);
    return;
  }
  ObjectIds* ids = context.ids();
  if (!ids) {
    context.Error("object and component references are only allowed in scene and template files");
    return;
  }
  // Resolved once the whole file exists, so references may point forward.
  context.Defer([&context, ids, path = context.path(), name, componentType, byObject = object != nullptr, accepts,
                 typeName, assign = std::move(assign)] {
    std::string whyNot;
    Object* found = nullptr;
    if (byObject) {
      auto it = ids->objects.find(name);
      if (it == ids->objects.end()) {
        whyNot = fmt::format("unknown object id '{}'", name);
      } else if (accepts(it->second)) {
        found = it->second;
      } else {
        // An object's id may stand for a component on it: {"object": "hero"} in a Health field
        // gives the first Health of hero.
        found = PickComponent(*it->second, componentType ? &*componentType : nullptr, accepts, typeName, whyNot);
      }
    } else {
      auto it = ids->components.find(name);
      if (it == ids->components.end())
        whyNot = fmt::format("unknown component id '{}'", name);
      else if (!accepts(it->second))
        whyNot = fmt::format("component '{}' is not a {}", name, typeName);
      else
        found = it->second;
    }
    // This runs after the field was read, so the place `assign` writes to must not have moved
    // since. The saved path is used because the context's own path has moved on.
    if (found)
      assign(found);
    else
      context.ErrorAt(path, whyNot);
  });
}

void WriteReference(const Object* object, ReferenceTarget target, Json& out, WriteContext& context) {
  if (!object) {
    out = nullptr;
    return;
  }
  if (target == ReferenceTarget::Asset) {
    out = object->name();
    return;
  }
  if (auto* go = dynamic_cast<const GameObject*>(object)) {
    if (context.InTree(go)) {
      out = {{"object", context.IdOf(go)}};
      return;
    }
    if (const std::string* name = TemplateDatabase::NameOf(go)) {
      out = {{"template", *name}};
      return;
    }
  } else if (auto* c = dynamic_cast<const Component*>(object)) {
    const GameObject* owner = c->gameObject();
    if (context.InTree(c)) {
      // No component node is written for a Transform, so an id on it would have nowhere to go; its
      // object is named instead.
      if (c == owner->transform())
        out = {{"object", context.IdOf(owner)}};
      else
        out = {{"component", context.IdOf(c)}};
      return;
    }
    // The template's name alone would mean the first component that fits the field, so the type is
    // written too.
    if (const std::string* name = owner ? TemplateDatabase::NameOf(owner) : nullptr) {
      const TypeInfo* type = TypeRegistry::Of(*c);
      out = {{"template", *name},
             {"type", c == owner->transform() ? std::string("Transform")
                      : type                  ? type->name()
                                              : "?"}};
      return;
    }
  }
  context.Warning(fmt::format("the reference to '{}' points outside the saved tree; written as null", object->name()));
  out = nullptr;
}

}  // namespace engine
