/*
 * Thin wrappers that keep the full nlohmann header in this file, so headers can handle JSON values
 * through the forward declaration alone. Readers leave the value untouched, while the append and
 * set helpers first turn a value of the wrong kind into an empty container, dropping what it held.
 */
#include "engine/data/Json.h"

#include <nlohmann/json.hpp>

namespace engine {

bool JsonIsNull(const Json& j) { return j.is_null(); }
bool JsonIsArray(const Json& j) { return j.is_array(); }
bool JsonIsObject(const Json& j) { return j.is_object(); }

// The library's own size() gives 1 for a string or number, hence the test.
std::size_t JsonSize(const Json& j) { return j.is_array() || j.is_object() ? j.size() : 0; }

// The index is unchecked; callers keep it below JsonSize.
const Json& JsonAt(const Json& array, std::size_t index) { return array[index]; }

const Json* JsonMember(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

std::string JsonDescribe(const Json& j) {
  switch (j.type()) {
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::null: return "null";
    default: break;
  }
  std::string text = j.dump();
  // A 41-character dump becomes 37 characters plus the dots, 40 in all.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return std::string(j.type_name()) + " " + text;
}

void JsonSetNull(Json& j) { j = nullptr; }
void JsonMakeArray(Json& j) { j = Json::array(); }
void JsonMakeObject(Json& j) { j = Json::object(); }

Json& JsonAppend(Json& array) {
  if (!array.is_array()) array = Json::array();
  array.push_back(nullptr);
  return array.back();
}

Json& JsonSet(Json& object, std::string_view key) {
  if (!object.is_object()) object = Json::object();
  return object[std::string(key)];
}

}  // namespace engine
