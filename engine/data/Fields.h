#pragma once
// Field descriptions: one per component, asset and record type, declared once by the type and used
// for loading JSON, saving JSON, cloning object trees and by tools (the config editor lists a
// type's fields and gets or sets each as JSON).
//
//   class Health : public engine::Behaviour {
//    public:
//     int maxHealth = 100;                        // the member initialiser is the default
//     static void Describe(engine::Fields<Health> f) {
//       f.Add("maxHealth", &Health::maxHealth);
//       f.Add("_turnConfig", &Health::_turnConfig);
//     }
//    private:
//     engine::Ref<TurnConfig> _turnConfig;
//   };
//
// Rules:
// - Describe takes its Fields<T> by value (a small handle). A derived type includes its base's
//   fields by calling the base's Describe, first, so inherited fields come first:
//   `static void Describe(engine::Fields<Boss> f) { Enemy::Describe(f); f.Add("rage", &Boss::rage); }`.
// - Fields are listed in the order they are added; a name may appear once per type.
// - Each member's type needs a field kind (FieldTraits.h); a missing one fails to compile.
// - Describe may be defined in the .cpp when the header can't see the types it names.
// - A field whose name starts with '_' is private (set in content, not shown by tools); every
//   other field is public (FieldInfo::isPublic).
// - A field may carry a check, `f.Add("size", &Board::size, CheckSize)`, a function of the value
//   giving "" when it is acceptable or the reason it is not. A value that fails its check is
//   reported like any load error, "<file>: <JSON path>: <reason>", and the field keeps its value,
//   so content that the game cannot run with never reaches it (the config editor likewise).
// - A type may check the whole object once it is read from content: `f.Check(&GemType::Check)`,
//   a function of the object and the ReadContext, which reports each problem (a missing
//   reference the game relies on, say) at the path of the field concerned, e.g.
//   `engine::ReadContext::Scope at(context, "destroyParticle"); context.Error("...")`. It runs after
//   the fields of an asset file or of a component in a scene or template file (there once the
//   file's object references are resolved), also when the file sets none of them.
// - Component and asset types are also registered by name (TypeRegistry.h); records held by value
//   need no registration.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/FieldTraits.h"

namespace engine {

class EnumNames;
class FieldList;
template <typename T>
class Fields;

// "Game::Health" -> "Health" (the last name outside template arguments).
std::string UnqualifiedTypeName(std::string_view qualified);

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Custom;
  const EnumNames* enumNames = nullptr;    // Enum: the names allowed
  const FieldList& (*record)() = nullptr;  // Record: the nested record's fields
  bool isPublic = true;                    // false for '_' names

  // For tools that walk into values: the member itself inside `owner` (a nested record's address
  // is the owner its own fields take), and, for Reference fields, the object referred to (null
  // when the reference is empty or dead; the function is empty for other kinds).
  std::function<void*(void* owner)> address;
  std::function<Object*(const void* owner)> referent;

  // Type-erased access; `owner` points to an object of the described type.
  std::function<void(void* owner, const Json& in, ReadContext& context)> read;
  std::function<void(const void* owner, Json& out, WriteContext& context)> write;
  std::function<void(const void* from, void* to, CloneContext& context)> copy;
  // Reads into the field only when a trial read into a copy had no error.
  std::function<bool(void* owner, const Json& in, ReadContext& context)> assign;

  // For tools: the current value as JSON (references to assets and templates by name, others null).
  Json Get(const void* owner) const;
  // Sets the value from JSON; on an error (logged under `label`) the field is left unchanged and
  // the result is false. Object references are refused here (they need a scene file).
  bool Set(void* owner, const Json& value, const std::string& label) const;
};

// The description of one type: its fields in order and their default values.
class FieldList {
 public:
  // The description of T, built from T::Describe on first use (a type without Describe has none).
  template <typename T>
  static const FieldList& Of();

  const std::string& typeName() const { return typeName_; }
  const std::vector<FieldInfo>& fields() const { return fields_; }
  const FieldInfo* Find(std::string_view name) const;

  // Every field's value in a default-constructed object, as a JSON object keyed by field name:
  // the member initialisers. Made on first call; an empty object for abstract types.
  const Json& Defaults() const;

  // Whole-record operations; `self` points to an object of the described type.
  // Read: `in` must be an object; each member names a field (unknown names are errors), missing
  // fields keep their values.
  void Read(void* self, const Json& in, ReadContext& context) const;
  void ReadMember(void* self, std::string_view key, const Json& value, ReadContext& context) const;
  void Write(const void* self, Json& out, WriteContext& context) const;  // an object of all fields
  void Copy(const void* from, void* to, CloneContext& context) const;
  // Runs the type's checks of a whole object read from content (Fields::Check), in the order added.
  void CheckObject(const void* self, ReadContext& context) const {
    for (auto& check : checks_) check(self, context);
  }

 private:
  template <typename T>
  friend class Fields;
  void Add(FieldInfo field);

  std::string typeName_;
  std::vector<FieldInfo> fields_;
  std::vector<std::function<void(const void* self, ReadContext& context)>> checks_;
  std::shared_ptr<void> (*makeDefault_)() = nullptr;
  mutable std::shared_ptr<const Json> defaults_;
};

// The handle a Describe adds fields through.
template <typename T>
class Fields {
 public:
  explicit Fields(FieldList& list) : list_(&list) {}

  // Describes `member` (of T or of a base of T) as the field `name`.
  template <typename V, typename C>
  void Add(std::string name, V C::*member);
  // The same with a check of the values read (see the rules above).
  template <typename V, typename C>
  void Add(std::string name, V C::*member, std::string (*check)(const V&));

  // Adds a check of the whole object (see the rules above).
  void Check(void (*check)(const T& self, ReadContext& context)) {
    auto toSelf = toSelf_;
    list_->checks_.push_back([toSelf, check](const void* owner, ReadContext& context) {
      void* o = const_cast<void*>(owner);
      check(*static_cast<const T*>(toSelf ? toSelf(o) : o), context);
    });
  }

  // Lets a derived type's Describe call its base's.
  template <typename B>
  requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>) operator Fields<B>() const {  // NOLINT: implicit by design
    auto toSelf = toSelf_;
    return Fields<B>(list_, [toSelf](void* owner) -> void* {
      T* self = static_cast<T*>(toSelf ? toSelf(owner) : owner);
      return static_cast<B*>(self);
    });
  }

 private:
  template <typename>
  friend class Fields;
  Fields(FieldList* list, std::function<void*(void*)> toSelf) : list_(list), toSelf_(std::move(toSelf)) {}

  // The member of an owner pointer (a T, or whatever toSelf_ turns into one).
  template <typename V, typename C>
  auto Accessor(V C::*member) const {
    return [toSelf = toSelf_, member](const void* owner) -> V& {
      void* o = const_cast<void*>(owner);
      T* self = static_cast<T*>(toSelf ? toSelf(o) : o);
      return static_cast<C&>(*self).*member;
    };
  }

  FieldList* list_;
  std::function<void*(void*)> toSelf_;  // owner pointer -> T*; empty when the owner is a T
};

template <typename T>
template <typename V, typename C>
void Fields<T>::Add(std::string name, V C::*member) {
  static_assert(std::is_base_of_v<C, T>, "Add: the member belongs to another type");
  static_assert(FieldType<V>, "Add: no field kind for this member's type (see engine/data/FieldTraits.h)");
  auto at = Accessor(member);
  FieldInfo f;
  f.name = std::move(name);
  f.kind = FieldTraits<V>::kind;
  f.isPublic = f.name.empty() || f.name[0] != '_';
  if constexpr (requires { FieldTraits<V>::Names(); }) f.enumNames = &FieldTraits<V>::Names();
  if constexpr (FieldTraits<V>::kind == FieldKind::Record) f.record = &FieldList::Of<V>;
  f.address = [at](void* o) -> void* { return &at(o); };
  if constexpr (FieldTraits<V>::kind == FieldKind::Reference) {
    f.referent = [at](const void* o) -> Object* { return at(o).get(); };
  }
  f.read = [at](void* o, const Json& in, ReadContext& c) { FieldTraits<V>::Read(in, at(o), c); };
  f.write = [at](const void* o, Json& out, WriteContext& c) { FieldTraits<V>::Write(at(o), out, c); };
  f.copy = [at](const void* from, void* to, CloneContext& c) { CopyValue<V>(at(from), at(to), c); };
  f.assign = [at](void* o, const Json& in, ReadContext& c) {
    // A trial read into a copy first; only a clean one is repeated on the field itself (a nested
    // record keeps its undescribed members that way).
    V trial{};
    CloneContext same;
    CopyValue<V>(at(o), trial, same);
    int before = c.errors();
    FieldTraits<V>::Read(in, trial, c);
    if (c.errors() != before) return false;
    FieldTraits<V>::Read(in, at(o), c);
    return true;
  };
  list_->Add(std::move(f));
}

template <typename T>
template <typename V, typename C>
void Fields<T>::Add(std::string name, V C::*member, std::string (*check)(const V&)) {
  Add(std::move(name), member);
  FieldInfo& f = list_->fields_.back();
  f.read = [at = Accessor(member), check](void* o, const Json& in, ReadContext& c) {
    V trial{};
    CloneContext same;
    CopyValue<V>(at(o), trial, same);
    const int before = c.errors();
    FieldTraits<V>::Read(in, trial, c);
    if (c.errors() != before) return;
    if (std::string why = check(trial); !why.empty()) {
      c.Error(why);
      return;
    }
    CopyValue<V>(trial, at(o), same);
  };
  f.assign = [read = f.read](void* o, const Json& in, ReadContext& c) {
    const int before = c.errors();
    read(o, in, c);
    return c.errors() == before;
  };
}

template <typename T>
const FieldList& FieldList::Of() {
  static const FieldList list = [] {
    FieldList l;
    l.typeName_ = UnqualifiedTypeName(DemangledName(typeid(T).name()));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      l.makeDefault_ = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    }
    if constexpr (requires(Fields<T> f) { T::Describe(f); }) {
      Fields<T> f(l);
      T::Describe(f);
    }
    return l;
  }();
  return list;
}

}  // namespace engine

// The field kinds the engine provides, so that including Fields.h is enough to describe a type.
#include "engine/data/CurveField.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldKinds.h"
#include "engine/data/ListField.h"
#include "engine/data/PolymorphicField.h"
#include "engine/data/RecordField.h"
#include "engine/data/ReferenceField.h"
