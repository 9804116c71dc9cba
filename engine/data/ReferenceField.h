#pragma once
// Ref<T> fields: references to assets, to objects and components of the same scene or template
// file, and to templates. JSON forms:
//   Ref<SomeAsset>      "AssetName" or {"asset": "AssetName"}
//   Ref<GameObject>     {"object": "id"}                  an object of the same file, by its "id"
//                       {"template": "Gem"}               the template named Gem
//   Ref<SomeComponent>  {"component": "id"}               a component of the same file, by its "id"
//                       {"object": "id"}                  that object's first component that is a T
//                       {"object": "id", "type": "Health"} its first component of that registered type
//                       {"template": "Gem"[, "type": ...]} a component of the template's root
//   any                 null                              no reference
// A name or id that resolves to nothing (or to something that is not a T) is an error, and the
// field stays empty. Object references resolve after the whole file is built, so they may point
// forward. In asset files only asset and template references are allowed.
// Cloning a tree redirects references into the cloned tree to the copies and keeps the others.
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"

namespace engine {

enum class ReferenceTarget { Asset, GameObject, Component };

// Reads a reference; `assign` gets the object (null for JSON null), at once or, for object
// references, when the context resolves its deferred work.
void ReadReference(const Json& in, ReadContext& context, ReferenceTarget target, bool (*accepts)(const Object*),
                   const std::string& typeName, std::function<void(Object*)> assign);
void WriteReference(const Object* object, ReferenceTarget target, Json& out, WriteContext& context);

template <typename T>
concept ReferenceableType =
    std::is_base_of_v<Asset, T> || std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>;

template <typename T>
requires ReferenceableType<T>
struct FieldTraits<Ref<T>> {
  static constexpr FieldKind kind = FieldKind::Reference;
  static constexpr ReferenceTarget target = std::is_base_of_v<Asset, T>     ? ReferenceTarget::Asset
                                            : std::is_same_v<T, GameObject> ? ReferenceTarget::GameObject
                                                                            : ReferenceTarget::Component;

  static void Read(const Json& in, Ref<T>& out, ReadContext& context) {
    static const std::string typeName = UnqualifiedTypeName(DemangledName(typeid(T).name()));
    ReadReference(in, context, target, &Accepts, typeName,
                  [field = &out](Object* o) { *field = Ref<T>(dynamic_cast<T*>(o)); });
  }
  static void Write(const Ref<T>& value, Json& out, WriteContext& context) {
    WriteReference(value.get(), target, out, context);
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, CloneContext& context) {
    to = Ref<T>(dynamic_cast<T*>(context.Find(from.get())));
  }

 private:
  static bool Accepts(const Object* o) { return dynamic_cast<const T*>(o) != nullptr; }
};

}  // namespace engine
