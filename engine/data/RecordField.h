#pragma once
// Nested records held by value: any plain struct or class (not an engine Object) with a
// `static void Describe(engine::Fields<R> f)`. JSON: an object of its fields; missing fields keep
// their defaults, unknown ones are errors. Cloning copies field by field, so references inside a
// record are remapped like any other.
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace engine {

template <typename R>
concept DescribedRecord = std::is_class_v<R> && !std::is_base_of_v<Object, R> && requires(Fields<R> f) {
  R::Describe(f);
};

template <typename R>
requires DescribedRecord<R>
struct FieldTraits<R> {
  static constexpr FieldKind kind = FieldKind::Record;
  static void Read(const Json& in, R& out, ReadContext& context) { FieldList::Of<R>().Read(&out, in, context); }
  static void Write(const R& value, Json& out, WriteContext& context) {
    FieldList::Of<R>().Write(&value, out, context);
  }
  static void Copy(const R& from, R& to, CloneContext& context) { FieldList::Of<R>().Copy(&from, &to, context); }
};

}  // namespace engine
