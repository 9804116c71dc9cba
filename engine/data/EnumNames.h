#pragma once
// Enums read and written by name.
//
//   namespace Game { enum class GemKind { Sword, Shield, Heart }; }
//   ENGINE_ENUM(Game::GemKind, Sword, Shield, Heart);   // at global scope, after the enum
//
// A field of type Game::GemKind then reads "Shield" and writes names. An unknown name is an error
// listing the allowed ones; numbers are not accepted. ENGINE_ENUM must be visible wherever a
// Describe names a member of that enum (put it in the enum's header).
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/FieldTraits.h"

namespace engine {

// The names and values of one enum, in declaration order.
class EnumNames {
 public:
  // `spelled` is the comma-separated list of names as written ("Sword, Shield, Heart").
  EnumNames(std::string_view spelled, std::vector<long long> values);
  template <typename E, std::size_t N>
  EnumNames(std::string_view spelled, const E (&values)[N]) : EnumNames(spelled, ToValues(values)) {}

  const std::vector<std::string>& names() const { return names_; }
  const std::string* NameOf(long long value) const;
  bool ValueOf(std::string_view name, long long& value) const;
  std::string Allowed() const;  // "Sword, Shield, Heart"

 private:
  template <typename E, std::size_t N>
  static std::vector<long long> ToValues(const E (&values)[N]) {
    std::vector<long long> out;
    for (E e : values) out.push_back(static_cast<long long>(e));
    return out;
  }
  std::vector<std::string> names_;
  std::vector<long long> values_;
};

// Specialised by ENGINE_ENUM: `static const EnumNames& Names();`.
template <typename E>
struct EnumTraits {};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
  { EnumTraits<E>::Names() } -> std::same_as<const EnumNames&>;
};

bool ReadEnum(const Json& in, const EnumNames& names, long long& value, ReadContext& context);
void WriteEnum(long long value, const EnumNames& names, Json& out, WriteContext& context);

template <typename E>
requires NamedEnum<E>
struct FieldTraits<E> {
  static constexpr FieldKind kind = FieldKind::Enum;
  static const EnumNames& Names() { return EnumTraits<E>::Names(); }
  static void Read(const Json& in, E& out, ReadContext& context) {
    long long value = 0;
    if (ReadEnum(in, Names(), value, context)) out = static_cast<E>(value);
  }
  static void Write(const E& value, Json& out, WriteContext& context) {
    WriteEnum(static_cast<long long>(value), Names(), out, context);
  }
};

}  // namespace engine

#define ENGINE_ENUM(Type, ...)                                      \
  template <>                                                       \
  struct engine::EnumTraits<Type> {                                 \
    static const ::engine::EnumNames& Names() {                     \
      using enum Type;                                              \
      static const Type values[] = {__VA_ARGS__};                   \
      static const ::engine::EnumNames names(#__VA_ARGS__, values); \
      return names;                                                 \
    }                                                               \
  }
