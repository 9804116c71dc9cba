#pragma once
// The config editor's text forms of field values, and the reading of an edited text back into a
// field's JSON value.
//
// Shown: a bool "True"/"False", numbers in their shortest form, strings and enum names as they
// are, vectors "(x, y)" / "(x, y, z)", a list as each element's text followed by ", ".
//
// Read (ReadConfigEdit), by the field's kind:
// - Int and Float: every "," becomes "." first (a decimal comma is accepted), then the whole text
//   must be a number of that kind ("1,000" is then "1.000", not an int, and fails).
// - Bool: "True" or "False", in any letter case. String: the text exactly as typed. Enum: a name
//   of the enum (checked when the value is set).
// - Vector2 and Vector3: white space and parentheses are dropped, the rest is split at ","; the
//   first two or three parts are read as floats, missing parts are 0, further parts are ignored.
// - Every other kind: nothing is read (empty result, no error).
// A text that does not read gives an empty result and a message in `error`.
#include <optional>
#include <string>

#include "engine/data/FieldTraits.h"
#include "engine/data/Json.h"

namespace Game {

std::string ConfigEditText(const engine::Json& value, engine::FieldKind kind);
std::optional<engine::Json> ReadConfigEdit(engine::FieldKind kind, std::string text, std::string& error);

}  // namespace Game
