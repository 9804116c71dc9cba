#pragma once
// engine::TypeRegistry — the component, asset and polymorphic record types content can name, by
// their unqualified class name ("Health" for Game::Health), each with a factory and its fields.
//
//   ENGINE_REGISTER(Game::Health);   // once, at namespace scope in one .cpp (e.g. Health.cpp)
//
// Rules:
// - The type derives from engine::Component, engine::Asset or engine::Record, is default
//   constructible, and its fields come from its Describe (FieldList::Of<T>).
// - Names are unique: registering a second type under a taken name logs an error and keeps the first.
// - Registration runs during static initialisation of the .cpp holding the macro. A static library
//   member that nothing references is dropped by the linker, and its types with it: link libraries
//   that hold registered types whole (an OBJECT library, or WHOLE_ARCHIVE), or reference the file.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "engine/data/Record.h"

namespace engine {

enum class TypeCategory { Component, Asset, Record };

class TypeInfo {
 public:
  const std::string& name() const { return name_; }                    // "Health"
  const std::string& qualifiedName() const { return qualifiedName_; }  // "Game::Health"
  std::type_index type() const { return type_; }
  TypeCategory category() const { return category_; }
  const FieldList& fields() const { return fields_(); }

  // A new default-constructed object of this type: components and assets as Objects, records as
  // Records (null for the other category).
  std::unique_ptr<Object> MakeObject() const;
  std::unique_ptr<Record> MakeRecord() const;

  // The pointer the field descriptions take for an object of exactly this type.
  void* Self(Object* object) const { return selfOfObject_(object); }
  const void* Self(const Object* object) const { return selfOfObject_(const_cast<Object*>(object)); }
  void* Self(Record* record) const { return selfOfRecord_(record); }
  const void* Self(const Record* record) const { return selfOfRecord_(const_cast<Record*>(record)); }

 private:
  friend class TypeRegistry;
  TypeInfo(std::type_index type) : type_(type) {}

  std::string name_, qualifiedName_;
  std::type_index type_;
  TypeCategory category_ = TypeCategory::Component;
  const FieldList& (*fields_)() = nullptr;
  Object* (*makeObject_)() = nullptr;
  Record* (*makeRecord_)() = nullptr;
  void* (*selfOfObject_)(Object*) = nullptr;
  void* (*selfOfRecord_)(Record*) = nullptr;
};

class TypeRegistry {
 public:
  // Registers T under the unqualified form of `spelled` (what the macro was given).
  template <typename T>
  static bool Register(std::string_view spelled);

  // The registered type of that name, or of exactly that C++ type; null when there is none.
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(std::type_index type);
  static const TypeInfo* Of(const Object& object) { return Find(std::type_index(typeid(object))); }
  static const TypeInfo* Of(const Record& record) { return Find(std::type_index(typeid(record))); }

 private:
  static bool Add(TypeInfo info, std::string_view spelled);
};

template <typename T>
bool TypeRegistry::Register(std::string_view spelled) {
  static_assert(std::is_default_constructible_v<T> && !std::is_abstract_v<T>,
                "registered types are made by content: they need a default constructor");
  TypeInfo info{std::type_index(typeid(T))};
  info.fields_ = &FieldList::Of<T>;
  if constexpr (std::is_base_of_v<Component, T> || std::is_base_of_v<Asset, T>) {
    info.category_ = std::is_base_of_v<Component, T> ? TypeCategory::Component : TypeCategory::Asset;
    if constexpr (std::is_base_of_v<Component, T>) {
      info.makeObject_ = []() -> Object* { return Component::Make<T>().release(); };
    } else {
      info.makeObject_ = []() -> Object* { return new T(); };
    }
    info.selfOfObject_ = [](Object* o) -> void* { return static_cast<T*>(o); };
  } else {
    static_assert(std::is_base_of_v<Record, T>, "registered types derive from Component, Asset or Record");
    info.category_ = TypeCategory::Record;
    info.makeRecord_ = []() -> Record* { return new T(); };
    info.selfOfRecord_ = [](Record* r) -> void* { return static_cast<T*>(r); };
  }
  return Add(std::move(info), spelled);
}

}  // namespace engine

#define ENGINE_REGISTER_CONCAT2(a, b) a##b
#define ENGINE_REGISTER_CONCAT(a, b) ENGINE_REGISTER_CONCAT2(a, b)
#define ENGINE_REGISTER(Type)                                                                 \
  [[maybe_unused]] static const bool ENGINE_REGISTER_CONCAT(engineRegistered_, __COUNTER__) = \
      ::engine::TypeRegistry::Register<Type>(#Type)
