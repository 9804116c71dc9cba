/*
 * Maps enum values to names and back through two parallel lists matched by position. The
 * constructor splits the enumerator list as it is spelled in the source; ReadEnum and WriteEnum
 * search the lists and report to the context when nothing matches.
 */
#include "engine/data/EnumNames.h"

#include <fmt/format.h>

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

EnumNames::EnumNames(std::string_view spelled, std::vector<long long> values) : values_(std::move(values)) {
  std::size_t start = 0;
  // For "Sword, Shield" the comma is at 5, so the second part starts at 6 as " Shield" and is
  // trimmed.
  while (start <= spelled.size()) {
    std::size_t comma = spelled.find(',', start);
    std::string_view part =
        spelled.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) part.remove_prefix(1);
    while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.remove_suffix(1);
    // Blank parts are dropped, so a trailing comma adds no name.
    if (!part.empty()) names_.emplace_back(part);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (names_.size() != values_.size()) {
    Log::Error("enum name table '{}' has {} names for {} values", spelled, names_.size(), values_.size());
    // Keeps the lists equally long, so that a position found in one is valid in the other.
    names_.resize(values_.size());
  }
}

const std::string* EnumNames::NameOf(long long value) const {
  for (std::size_t i = 0; i < values_.size(); ++i) {
    // The first match wins: if two enumerators share a value, the one listed first is the name
    // written.
    if (values_[i] == value) return &names_[i];
  }
  return nullptr;
}

// Compares case-sensitively and leaves `value` untouched when the name is unknown.
bool EnumNames::ValueOf(std::string_view name, long long& value) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) {
      value = values_[i];
      return true;
    }
  }
  return false;
}

std::string EnumNames::Allowed() const {
  std::string out;
  for (auto& n : names_) out += (out.empty() ? "" : ", ") + n;
  return out;
}

bool ReadEnum(const Json& in, const EnumNames& names, long long& value, ReadContext& context) {
  if (!in.is_string()) {
    context.Error(fmt::format("expected one of {}, got {}", names.Allowed(), JsonDescribe(in)));
    return false;
  }
  const std::string& name = in.get_ref<const std::string&>();
  if (!names.ValueOf(name, value)) {
    context.Error(fmt::format("unknown name '{}' (allowed: {})", name, names.Allowed()));
    return false;
  }
  return true;
}

void WriteEnum(long long value, const EnumNames& names, Json& out, WriteContext& context) {
  if (const std::string* name = names.NameOf(value)) {
    out = *name;
  } else {
    // An enum can hold a number outside its table, for example after a cast.
    context.Warning(fmt::format("enum value {} has no name (allowed: {}); written as null", value, names.Allowed()));
    out = nullptr;
  }
}

}  // namespace engine
