/*
 * Walks parsed JSON from the top down: an object is made first, then its components, then its
 * children by recursion, while an object with "template" is cloned from that template instead. The
 * steps share one ReadContext, which carries the path for messages, the error count, the id tables
 * and a queue of deferred work. Ids are registered during the walk, but object references and
 * component checks are only queued, so ResolveDeferred must follow once the walk is over.
 * LoadObjectTree shows the full order.
 */
#include "engine/data/ObjectReader.h"

#include <fmt/format.h>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/data/Clone.h"
#include "engine/data/FieldKinds.h"
#include "engine/data/JsonFile.h"
#include "engine/data/TemplateDatabase.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
namespace {

// Reports each member of `in` not in `allowed`; true when there was none.
bool OnlyKeys(const Json& in, std::initializer_list<std::string_view> allowed, const char* what, ReadContext& context) {
  // The scan goes on past the first unknown key, so one load reports them all. The callers below
  // ignore the result: an unknown key counts as an error, but the known ones are still read.
  bool ok = true;
  for (auto& [key, value] : in.items()) {
    bool known = false;
    for (auto a : allowed) known = known || key == a;
    if (known) continue;
    std::string list;
    for (auto a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
    ReadContext::Scope scope(context, key);
    context.Error(fmt::format("unknown key '{}' in {} (allowed: {})", key, what, list));
    ok = false;
  }
  return ok;
}

// True means that the member was present and added no error, so a caller can tell a usable value
// from a missing or broken one. The error count runs over the whole file, so it is compared with
// its value before the read, not with zero.
template <typename V>
bool ReadOptional(const Json& in, std::string_view key, V& out, ReadContext& context) {
  const Json* member = JsonMember(in, key);
  if (!member) return false;
  ReadContext::Scope scope(context, key);
  int before = context.errors();
  FieldTraits<V>::Read(*member, out, context);
  return context.errors() == before;
}

// Starts from the object's current values and sets only what was read without error. A template
// instance with just "position": [2, 0, 0] thus keeps the template's rotation and scale.
void ReadPlacement(const Json& in, GameObject& object, ReadContext& context) {
  Transform* t = object.transform();
  Vector3 position = t->localPosition(), scale = t->localScale();
  Quaternion rotation = t->localRotation();
  if (ReadOptional(in, "position", position, context)) t->SetLocalPosition(position);
  if (ReadOptional(in, "rotation", rotation, context)) t->SetLocalRotation(rotation);
  if (ReadOptional(in, "scale", scale, context)) t->SetLocalScale(scale);
}

}  // namespace

// Null is returned only before anything is registered or queued for that object, so no id or
// deferred work can point at a discarded one.
std::unique_ptr<GameObject> ObjectReader::Read(const Json& in) {
  if (!in.is_object()) {
    context_.Error(fmt::format("expected an object, got {}", JsonDescribe(in)));
    return nullptr;
  }
  if (in.contains("template")) return ReadInstance(in);
  OnlyKeys(in, {"name", "active", "id", "position", "rotation", "scale", "components", "children"}, "an object",
           context_);

  std::string name = "GameObject";
  ReadOptional(in, "name", name, context_);
  auto object = GameObject::CreateDormant(std::move(name));
  if (const Json* id = JsonMember(in, "id")) Register(*id, object.get(), nullptr);
  ReadPlacement(in, *object, context_);

  if (const Json* components = JsonMember(in, "components")) {
    ReadContext::Scope scope(context_, "components");
    if (!components->is_array()) {
      context_.Error(fmt::format("expected an array of components, got {}", JsonDescribe(*components)));
    } else {
      for (std::size_t i = 0; i < components->size(); ++i) {
        ReadContext::Scope at(context_, i);
        ReadComponent(*object, (*components)[i]);
      }
    }
  }
  if (const Json* children = JsonMember(in, "children")) {
    ReadContext::Scope scope(context_, "children");
    if (!children->is_array()) {
      context_.Error(fmt::format("expected an array of objects, got {}", JsonDescribe(*children)));
    } else {
      for (std::size_t i = 0; i < children->size(); ++i) {
        ReadContext::Scope at(context_, i);
        // A child that can't be made is skipped, but its index still counts: with a bad first
        // entry, the second becomes the first child and reports its errors under /children/1.
        if (auto child = Read((*children)[i])) GameObject::Place(std::move(child), object->transform());
      }
    }
  }
  bool active = true;
  if (ReadOptional(in, "active", active, context_)) object->SetActive(active);
  return object;
}

std::unique_ptr<GameObject> ObjectReader::ReadInstance(const Json& in) {
  OnlyKeys(in, {"template", "name", "id", "active", "position", "rotation", "scale"}, "a template instance", context_);
  GameObject* source = nullptr;
  {
    // The block ends this scope before the other members are read; otherwise a bad "name" would be
    // reported under /template.
    ReadContext::Scope scope(context_, "template");
    const Json& t = in["template"];
    if (!t.is_string()) {
      context_.Error(fmt::format("expected a template name, got {}", JsonDescribe(t)));
      return nullptr;
    }
    std::string whyNot;
    source = TemplateDatabase::Current().Find(t.get<std::string>(), &whyNot);
    if (!source) {
      context_.Error(whyNot);
      return nullptr;
    }
  }
  std::unique_ptr<GameObject> object = CloneTree(*source).root;
  std::string name = object->name();
  if (ReadOptional(in, "name", name, context_)) object->SetName(std::move(name));
  if (const Json* id = JsonMember(in, "id")) Register(*id, object.get(), nullptr);
  ReadPlacement(in, *object, context_);
  bool active = object->activeSelf();
  if (ReadOptional(in, "active", active, context_)) object->SetActive(active);
  return object;
}

void ObjectReader::ReadComponent(GameObject& object, const Json& in) {
  if (!in.is_object()) {
    context_.Error(
        fmt::format("expected a component {{\"type\": ..., \"fields\": {{...}}}}, got {}", JsonDescribe(in)));
    return;
  }
  OnlyKeys(in, {"type", "id", "enabled", "fields"}, "a component", context_);
  const Json* type = JsonMember(in, "type");
  if (!type || !type->is_string()) {
    context_.Error("missing \"type\": the component's registered type name");
    return;
  }
  const TypeInfo* info;
  {
    ReadContext::Scope scope(context_, "type");
    const std::string& typeName = type->get_ref<const std::string&>();
    info = TypeRegistry::Find(typeName);
    if (!info || info->category() != TypeCategory::Component) {
      context_.Error(typeName == "Transform"
                         ? std::string("the Transform is given by the object's position, rotation and scale")
                     : info ? fmt::format("'{}' is not a component type", typeName)
                            : fmt::format("unknown component type '{}'", typeName));
      return;
    }
  }
  // The category check above makes this cast valid. Ownership passes to the object at once, and
  // the raw pointer is used from here on; a component with bad fields stays attached.
  auto* component = static_cast<Component*>(info->MakeObject().release());
  object.AddComponent(std::unique_ptr<Component>(component));
  if (const Json* id = JsonMember(in, "id")) Register(*id, nullptr, component);
  bool enabled = true;
  if (ReadOptional(in, "enabled", enabled, context_)) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
      behaviour->SetEnabled(enabled);
    } else if (!enabled) {
      ReadContext::Scope scope(context_, "enabled");
      context_.Error(fmt::format("{} can't be disabled: it is not a Behaviour", info->name()));
    }
  }
  // Open until the function returns, so the path copied by the deferred check ends in /fields. The
  // check is queued even when "fields" is absent.
  ReadContext::Scope scope(context_, "fields");
  if (const Json* fields = JsonMember(in, "fields")) info->fields().Read(info->Self(component), *fields, context_);
  // Checked once the file's object references are resolved (the tree being read outlives the
  // context's deferred work).
  context_.Defer([&context = context_, info, component, path = context_.path()] {
    // The queue keeps its order: this check runs after the references queued while this
    // component's fields were read, but before those of later components.
    context.AtPath(path, [&] { info->fields().CheckObject(info->Self(component), context); });
  });
}

void ObjectReader::Register(const Json& id, GameObject* object, Component* component) {
  ReadContext::Scope scope(context_, "id");
  if (!id.is_string() || id.get_ref<const std::string&>().empty()) {
    context_.Error(fmt::format("expected an id string, got {}", JsonDescribe(id)));
    return;
  }
  ObjectIds* ids = context_.ids();
  if (!ids) {
    context_.Error("ids are only allowed in scene and template files");
    return;
  }
  const std::string& key = id.get_ref<const std::string&>();
  // emplace keeps an existing entry, so on a duplicate the first holder keeps the id. The tables
  // are separate: an object and a component may share one id string.
  bool fresh = object ? ids->objects.emplace(key, object).second : ids->components.emplace(key, component).second;
  if (!fresh) context_.Error(fmt::format("duplicate {} id '{}'", object ? "object" : "component", key));
}

std::unique_ptr<GameObject> LoadObjectTree(std::string_view text, const std::string& label) {
  Json json;
  if (!ParseJson(text, label, json)) return nullptr;
  ObjectIds ids;
  ReadContext context(label, &ids);
  auto root = ObjectReader(context).Read(json);
  // Deferred work holds raw pointers into the tree and to `ids`, so it must run while both are
  // alive.
  context.ResolveDeferred();
  return root;
}

}  // namespace engine
