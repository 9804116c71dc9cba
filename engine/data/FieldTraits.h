#pragma once
// engine::FieldTraits<V> — a field kind: how values of the C++ type V are read from JSON, written
// to JSON and copied when an object tree is cloned. Every member named in a Describe needs one.
//
// The engine provides (all included by Fields.h): bool, int, float, std::string,
// Vector2, Vector3, Vector2Int, Color, Quaternion, enums with a name table (EnumNames.h),
// std::vector of any kind, nested records (RecordField.h), std::unique_ptr to a polymorphic record
// (PolymorphicField.h), Ref<T> to assets, objects, components and templates (ReferenceField.h) and
// AnimationCurve (CurveField.h).
//
// Another module adds a kind for its own value type by specialising FieldTraits, e.g.
//
//   template <> struct engine::FieldTraits<Game::LocalizedString> {
//     static constexpr engine::FieldKind kind = engine::FieldKind::Custom;
//     static void Read(const engine::Json& in, Game::LocalizedString& out, engine::ReadContext& context);
//     static void Write(const Game::LocalizedString& value, engine::Json& out, engine::WriteContext& context);
//   };
//
// with the two functions defined in a .cpp that includes <nlohmann/json.hpp>. The contract:
// - Read: on a value of the wrong shape, report one context.Error(reason) (the context knows the
//   file and JSON path) and leave `out` as it was; never throw.
// - Write: fill `out`, which starts null.
// - Copy (optional): `static void Copy(const V& from, V& to, engine::CloneContext& context)`, for
//   values that hold references or owned records; without it a clone assigns `to = from`.
// A specialisation must be visible wherever a Describe names a member of that type.
#include <concepts>
#include <utility>

#include "engine/data/CloneContext.h"
#include "engine/data/Json.h"
#include "engine/data/ReadContext.h"
#include "engine/data/WriteContext.h"

namespace engine {

// What a field holds, for tools such as the config editor.
enum class FieldKind {
  Bool,
  Int,
  Float,
  String,
  Enum,
  Vector2,
  Vector3,
  Vector2Int,
  Color,
  Quaternion,
  List,         // std::vector of any kind
  Record,       // a nested record held by value
  Polymorphic,  // std::unique_ptr to a record chosen by "type"
  Reference,    // Ref<T>: an asset, an object or component of the same file, or a template
  Curve,        // AnimationCurve
  Custom,       // a kind added by another module
};

// The primary template is empty: a type without a specialisation is no field kind.
template <typename V>
struct FieldTraits {};

template <typename V>
concept FieldType = requires(const Json& in, V& value, ReadContext& read, WriteContext& write) {
  { FieldTraits<V>::kind } -> std::convertible_to<FieldKind>;
  FieldTraits<V>::Read(in, value, read);
  FieldTraits<V>::Write(std::as_const(value), std::declval<Json&>(), write);
};

// True when V's kind has its own Copy (clones may not simply assign).
template <typename V>
concept CustomCopy = requires(const V& from, V& to, CloneContext& context) {
  FieldTraits<V>::Copy(from, to, context);
};

template <typename V>
void CopyValue(const V& from, V& to, CloneContext& context) {
  if constexpr (CustomCopy<V>)
    FieldTraits<V>::Copy(from, to, context);
  else
    to = from;
}

}  // namespace engine
