/*
 * Turns field values into input text and edited text back into JSON, without touching the object
 * that owns the field. ConfigEditText builds its output from Plain, element by element for vectors
 * and lists; ReadConfigEdit uses ReadWhole for numbers. The two directions are not symmetric: a
 * list can be shown, but reading its text gives no value.
 */
#include "game/ConfigEditor/ConfigEditText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

namespace Game {
namespace {

using engine::FieldKind;
using engine::Json;

std::string Plain(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  return value.dump();
}

// Succeeds only when from_chars consumes the whole text, so "12abc", " 5" and "+5" fail, as does
// an int out of range. After a failure `out` may already hold a parsed prefix (12 for "12abc"), so
// use it only when this returns true.
template <typename T>
bool ReadWhole(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && at == end && !text.empty();
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

std::string ConfigEditText(const Json& value, FieldKind kind) {
  if ((kind == FieldKind::Vector2 || kind == FieldKind::Vector3) && value.is_array()) {
    std::string text = "(";
    for (std::size_t i = 0; i < value.size(); ++i) text += (i ? ", " : "") + Plain(value[i]);
    return text + ")";
  }
  if (kind == FieldKind::List && value.is_array()) {
    std::string text;
    for (const Json& element : value) text += Plain(element) + ", ";
    return text;
  }
  return Plain(value);
}

std::optional<Json> ReadConfigEdit(FieldKind kind, std::string text, std::string& error) {
  // Vectors are left out because their commas separate components: "1,5" is 1.5 as a Float, but x
  // 1 and y 5 as a Vector2.
  if (kind == FieldKind::Int || kind == FieldKind::Float) std::replace(text.begin(), text.end(), ',', '.');
  switch (kind) {
    case FieldKind::Int: {
      int value = 0;
      if (ReadWhole(text, value)) return Json(value);
      error = "'" + text + "' is not a whole number";
      return std::nullopt;
    }
    case FieldKind::Float: {
      float value = 0;
      if (ReadWhole(text, value)) return Json(value);
      error = "'" + text + "' is not a number";
      return std::nullopt;
    }
    case FieldKind::Bool: {
      const std::string lower = Lower(text);
      if (lower == "true" || lower == "false") return Json(lower == "true");
      error = "'" + text + "' is neither True nor False";
      return std::nullopt;
    }
    case FieldKind::String:
    case FieldKind::Enum: return Json(text);
    case FieldKind::Vector2:
    case FieldKind::Vector3: {
      std::string bare;
      for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c)) && c != '(' && c != ')') bare += c;
      }
      // Starting with one empty part keeps parts.back() valid from the first character. "(1, ,3)"
      // splits into "1", "" and "3".
      std::vector<std::string> parts(1);
      for (char c : bare) {
        if (c == ',')
          parts.emplace_back();
        else
          parts.back() += c;
      }
      const std::size_t count = kind == FieldKind::Vector2 ? 2 : 3;
      Json vector = Json::array();
      for (std::size_t i = 0; i < count; ++i) {
        float value = 0;
        // A missing or empty part skips the parse and keeps the 0 set above, so "(1, ,3)" reads as
        // 1, 0, 3.
        if (i < parts.size() && !parts[i].empty() && !ReadWhole(parts[i], value)) {
          error = "'" + text + "' is not a vector: '" + parts[i] + "' is not a number";
          return std::nullopt;
        }
        vector.push_back(value);
      }
      return vector;
    }
    default: return std::nullopt;
  }
}

}  // namespace Game
