#pragma once
// The plain value kinds and their JSON forms:
//   bool        true / false
//   int         an integer (a number with a fraction is an error)
//   float       a number
//   std::string a string
//   Vector2     [x, y]
//   Vector3     [x, y, z] or [x, y] (z = 0)
//   Vector2Int  [x, y], integers
//   Color       "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] with channels in 0..1; written as
//               hex when that is exact, else as an array
//   Quaternion  Euler angles in degrees [x, y, z] (the rotation order of engine::Quaternion::Euler)
// Floats are written in the shortest form that reads back to the same float.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/data/FieldTraits.h"

namespace engine {

#define ENGINE_VALUE_FIELD_KIND(Type, Kind)                                 \
  template <>                                                               \
  struct FieldTraits<Type> {                                                \
    static constexpr FieldKind kind = FieldKind::Kind;                      \
    static void Read(const Json& in, Type& out, ReadContext& context);      \
    static void Write(const Type& value, Json& out, WriteContext& context); \
  }

ENGINE_VALUE_FIELD_KIND(bool, Bool);
ENGINE_VALUE_FIELD_KIND(int, Int);
ENGINE_VALUE_FIELD_KIND(float, Float);
ENGINE_VALUE_FIELD_KIND(std::string, String);
ENGINE_VALUE_FIELD_KIND(Vector2, Vector2);
ENGINE_VALUE_FIELD_KIND(Vector3, Vector3);
ENGINE_VALUE_FIELD_KIND(Vector2Int, Vector2Int);
ENGINE_VALUE_FIELD_KIND(Color, Color);
ENGINE_VALUE_FIELD_KIND(Quaternion, Quaternion);

#undef ENGINE_VALUE_FIELD_KIND

// The float `value` as the shortest JSON number that reads back to it (null when not finite).
void WriteFloat(float value, Json& out);
// True when `in` is a number within float range.
bool JsonFitsFloat(const Json& in);

}  // namespace engine
