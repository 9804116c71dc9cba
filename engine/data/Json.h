#pragma once
// engine::Json — the JSON value of content files (nlohmann::json), declared only, plus the handful
// of operations that generic field kinds (lists, records, references) need in headers. The full
// JSON library is included by .cpp files alone, which keeps headers that describe fields light.
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::json;

// Reading. `JsonMember` is null when `object` is not an object or has no such key.
bool JsonIsNull(const Json& j);
bool JsonIsArray(const Json& j);
bool JsonIsObject(const Json& j);
std::size_t JsonSize(const Json& j);  // elements of an array, members of an object, else 0
const Json& JsonAt(const Json& array, std::size_t index);
const Json* JsonMember(const Json& object, std::string_view key);
// A short text of a value for messages: `string "ten"`, `number 3.5`, `an object`.
std::string JsonDescribe(const Json& j);

// Writing.
void JsonSetNull(Json& j);
void JsonMakeArray(Json& j);                        // an empty array
void JsonMakeObject(Json& j);                       // an empty object
Json& JsonAppend(Json& array);                      // a new null element at the end (null `array` becomes an array)
Json& JsonSet(Json& object, std::string_view key);  // the member, made null when absent

}  // namespace engine
