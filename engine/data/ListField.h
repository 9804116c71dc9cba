#pragma once
// std::vector<V> of any field kind: a JSON array. Reading replaces the whole list; an element of the
// wrong shape is reported and keeps V's default. Cloning copies element by element when V's kind
// has its own copy (references, records), else assigns.
#include <type_traits>
#include <vector>

#include "engine/data/FieldKinds.h"
#include "engine/data/FieldTraits.h"

namespace engine {

// Reports "expected an array" and returns false when `in` is not one.
bool ExpectArray(const Json& in, ReadContext& context);

template <typename V>
requires FieldType<V>
struct FieldTraits<std::vector<V>> {
  static constexpr FieldKind kind = FieldKind::List;

  static void Read(const Json& in, std::vector<V>& out, ReadContext& context) {
    if (!ExpectArray(in, context)) return;
    std::size_t n = JsonSize(in);
    out.clear();
    out.resize(n);  // elements stay put from here on: deferred references point into them
    for (std::size_t i = 0; i < n; ++i) {
      ReadContext::Scope scope(context, i);
      if constexpr (std::is_same_v<V, bool>) {
        bool value = false;
        FieldTraits<bool>::Read(JsonAt(in, i), value, context);
        out[i] = value;
      } else {
        FieldTraits<V>::Read(JsonAt(in, i), out[i], context);
      }
    }
  }

  static void Write(const std::vector<V>& value, Json& out, WriteContext& context) {
    JsonMakeArray(out);
    for (const V& element : value) FieldTraits<V>::Write(element, JsonAppend(out), context);
  }

  static void Copy(const std::vector<V>& from, std::vector<V>& to, CloneContext& context) requires CustomCopy<V> {
    to.clear();
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) FieldTraits<V>::Copy(from[i], to[i], context);
  }
};

}  // namespace engine
