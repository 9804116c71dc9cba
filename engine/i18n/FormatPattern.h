#pragma once
// engine::FormatPattern — fills the positional placeholders of a display pattern, such as a
// translated "{0} days", with arguments. It never throws.
//
// Pattern syntax
// - "{N}" (N decimal digits) is replaced by argument N (counted from 0); an argument may be
//   used any number of times or not at all.
// - "{{" and "}}" stand for a literal "{" and "}".
// Arguments are written in fmt's "{}" form: integers in decimal, floats in their shortest
// round-trip form, text as it is.
//
// Malformed patterns: every bad part is left in the result exactly as written and the rest is
// still filled — a placeholder with no such argument ("{5}" with one argument), one that is not
// a number ("{x}", "{0:N2}", "{ 0}"), a "{" that is not closed, a "}" that was not opened.
// "Bad {5} of {0}" with 3 gives "Bad {5} of 3". The first time a given malformed pattern is
// seen (per process), one warning names the pattern and its first bad part.
//
// Safe from any thread.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace engine {

// The pattern filled with already-written arguments.
std::string FormatPatternWith(std::string_view pattern, std::span<const std::string> args);

template <typename T>
std::string FormatArgument(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else {
    return fmt::format("{}", value);
  }
}

template <typename... Args>
std::string FormatPattern(std::string_view pattern, const Args&... args) {
  const std::array<std::string, sizeof...(Args)> texts{FormatArgument(args)...};
  return FormatPatternWith(pattern, texts);
}

}  // namespace engine
