#pragma once
// engine::EventFields — named values attached to an analytics or platform event: text or
// numbers, kept in key order (so files and tests read the same order every time).
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

using EventFieldValue = std::variant<std::string, double>;
using EventFields = std::map<std::string, EventFieldValue, std::less<>>;

// Writes `fields` into `out` as a JSON object. A number that is not finite cannot be written:
// returns false, names its key in `badKey`, and leaves `out` unchanged.
bool WriteEventFields(const EventFields& fields, nlohmann::ordered_json& out, std::string& badKey);

}  // namespace engine
