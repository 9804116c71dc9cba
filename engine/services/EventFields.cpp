/*
 * Turns a map of named text and number values into a JSON object, stopping at the first number
 * that is not finite.
 */
#include "engine/services/EventFields.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

bool WriteEventFields(const EventFields& fields, nlohmann::ordered_json& out, std::string& badKey) {
  // Built aside and moved into out last, so a failure midway leaves out untouched; empty fields
  // give {} rather than null.
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (auto& [key, value] : fields) {
    if (auto* number = std::get_if<double>(&value)) {
      if (!std::isfinite(*number)) {
        badKey = key;
        return false;
      }
      object[key] = *number;
    } else {
      object[key] = std::get<std::string>(value);
    }
  }
  out = std::move(object);
  return true;
}

}  // namespace engine
