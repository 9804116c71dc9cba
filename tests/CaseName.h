#pragma once
// Names for the cases of parameterised suites, built from a case's values. gtest accepts only
// letters, digits and '_' in a case's name; without a name of its own a case is listed by the
// bytes of its parameter, which differ from build to build.
#include <cctype>
#include <string>
#include <string_view>

#include "engine/data/EnumNames.h"

namespace testnames {

// "stored 0, default true" -> "Stored0DefaultTrue": every run of letters and digits is a word that
// starts with a capital; spaces and punctuation are dropped, and so are the bytes of non-ASCII
// letters, which do not break a word ("ngày" -> "Ngy").
inline std::string Words(std::string_view text) {
  std::string name;
  bool wordStart = true;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) continue;
    if (std::isalnum(u)) {
      name += wordStart ? static_cast<char>(std::toupper(u)) : c;
      wordStart = false;
    } else {
      wordStart = true;
    }
  }
  return name;
}

// 6 -> "6", -6 -> "Minus6".
inline std::string Number(long long n) { return n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n); }

// The enum value's name as content spells it.
template <typename E>
requires engine::NamedEnum<E>
inline std::string EnumName(E value) {
  const std::string* name = engine::EnumTraits<E>::Names().NameOf(static_cast<long long>(value));
  return name ? *name : "Value" + Number(static_cast<long long>(value));
}

}  // namespace testnames
