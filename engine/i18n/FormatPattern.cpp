/*
 * Fills a pattern in one left-to-right pass, copying plain text and malformed parts through and
 * replacing valid placeholders. Inserted arguments are not scanned again, so braces inside them
 * stay literal. The first problem met is kept and reported once per pattern after the pass.
 */
#include "engine/i18n/FormatPattern.h"

#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr size_t kMaxIndexDigits = 9;  // keeps the index within int range

// Warns about `pattern` the first time it is seen malformed.
void ReportOnce(std::string_view pattern, size_t argCount, const std::string& problem) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> reported;
  {
    // The lock covers only the set; the warning is logged after it is released.
    std::lock_guard lock(mutex);
    if (!reported.emplace(pattern).second) return;
  }
  Log::Warning("FormatPattern: malformed pattern \"{}\" with {} argument(s): {}; shown as written there", pattern,
               argCount, problem);
}

}  // namespace

std::string FormatPatternWith(std::string_view pattern, std::span<const std::string> args) {
  std::string out;
  out.reserve(pattern.size());
  std::string problem;  // the first bad part, for the warning
  // Copies the bad part to the output every time but describes only the first one.
  auto bad = [&](std::string_view part, size_t at, const char* why) {
    if (problem.empty()) problem = fmt::format("'{}' at {} {}", part, at, why);
    out += part;
  };

  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        out += '}';
        i += 2;
      } else {
        bad("}", i, "was not opened");
        i += 1;
      }
      continue;
    }
    if (c != '{') {
      out += c;
      i += 1;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // Stopping at either brace keeps a stray "{" from swallowing a later placeholder: in "{a{0}"
    // the search from the first brace meets the second one, so the first is copied alone and "{0}"
    // is still filled.
    size_t close = pattern.find_first_of("{}", i + 1);
    if (close == std::string_view::npos || pattern[close] == '{') {
      bad("{", i, "is not closed");
      i += 1;
      continue;
    }
    std::string_view placeholder = pattern.substr(i, close + 1 - i);
    std::string_view digits = placeholder.substr(1, placeholder.size() - 2);
    bool numeric = !digits.empty() && digits.size() <= kMaxIndexDigits &&
                   digits.find_first_not_of("0123456789") == std::string_view::npos;
    if (!numeric) {
      bad(placeholder, i, "is not a placeholder");
    } else {
      size_t index = 0;
      // "{12}" gives 1, then 1 * 10 + 2 = 12. Leading zeros are accepted, so "{01}" means argument
      // 1.
      for (char d : digits) index = index * 10 + static_cast<size_t>(d - '0');
      if (index < args.size()) {
        out += args[index];
      } else {
        bad(placeholder, i, "has no argument");
      }
    }
    i = close + 1;
  }
  if (!problem.empty()) ReportOnce(pattern, args.size(), problem);
  return out;
}

}  // namespace engine
