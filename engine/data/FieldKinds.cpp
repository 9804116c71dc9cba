/*
 * Reads and writes the plain value kinds. The readers check the JSON's shape before assigning, so
 * a refused value is reported and the member keeps what it had. Vectors, colours and rotations
 * share ReadNumbers and WriteNumbers, and floats go out through WriteFloat, which sets how they
 * look in the files.
 */
#include "engine/data/FieldKinds.h"
#include "engine/data/ListField.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

void WrongType(const char* expected, const Json& in, ReadContext& context) {
  context.Error(fmt::format("expected {}, got {}", expected, JsonDescribe(in)));
}

// Reads an array of `min`..`max` numbers into `out`; false (with one error) otherwise.
bool ReadNumbers(const Json& in, std::size_t min, std::size_t max, const char* expected, float* out,
                 ReadContext& context) {
  // `out` must have room for `max` floats, as up to that many are stored.
  if (!in.is_array() || in.size() < min || in.size() > max) {
    WrongType(expected, in, context);
    return false;
  }
  // The elements are all checked before the first is stored, so a failure leaves `out` unchanged
  // and gives one error, not one per element.
  for (auto& v : in) {
    if (!JsonFitsFloat(v)) {
      WrongType(expected, in, context);
      return false;
    }
  }
  // A list shorter than `max` leaves the remaining floats as the caller set them; Vector3 and
  // Color rely on this for z and alpha.
  for (std::size_t i = 0; i < in.size(); ++i) out[i] = in[i].get<float>();
  return true;
}

void WriteNumbers(std::initializer_list<float> values, Json& out) {
  out = Json::array();
  for (float v : values) WriteFloat(v, out.emplace_back());
}

int Byte(float channel) { return static_cast<int>(std::nearbyint(channel * 255.0f)); }
bool ExactByte(float channel) {
  int b = Byte(channel);
  return b >= 0 && b <= 255 && static_cast<float>(b) / 255.0f == channel;
}

}  // namespace

// Converting a number outside float range to float is undefined: such numbers are refused.
bool JsonFitsFloat(const Json& in) {
  if (!in.is_number()) return false;
  double d = in.get<double>();
  // Tested as a double, before any conversion: 1e39 is a fine double but exceeds the largest
  // float, about 3.4e38.
  return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
}

void WriteFloat(float value, Json& out) {
  // JSON has no notation for infinity or NaN.
  if (!std::isfinite(value)) {
    out = nullptr;
    return;
  }
  char text[32];
  // to_chars gives the shortest digits that identify the float but no terminator, which strtod
  // needs. Parsing them as a double makes 0.1f appear as 0.1; widening the float directly would
  // give 0.10000000149011612.
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  *end = '\0';
  out = std::strtod(text, nullptr);
}

void FieldTraits<bool>::Read(const Json& in, bool& out, ReadContext& context) {
  if (in.is_boolean())
    out = in.get<bool>();
  else
    WrongType("true or false", in, context);
}
void FieldTraits<bool>::Write(const bool& value, Json& out, WriteContext&) { out = value; }

void FieldTraits<int>::Read(const Json& in, int& out, ReadContext& context) {
  if (in.is_number_integer()) {
    // Unsigned and signed numbers are stored differently and are compared in their own type, since
    // a huge unsigned value could turn negative as a long long. 3000000000 is refused here, as the
    // largest int is 2147483647.
    if (in.is_number_unsigned()
            ? in.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max())
            : (in.get<long long>() < std::numeric_limits<int>::min() ||
               in.get<long long>() > std::numeric_limits<int>::max())) {
      context.Error(fmt::format("integer {} is out of range", in.dump()));
      return;
    }
    out = in.get<int>();
  } else {
    WrongType("an integer", in, context);
  }
}
void FieldTraits<int>::Write(const int& value, Json& out, WriteContext&) { out = value; }

void FieldTraits<float>::Read(const Json& in, float& out, ReadContext& context) {
  if (JsonFitsFloat(in))
    out = in.get<float>();
  else
    WrongType("a number (in float range)", in, context);
}
void FieldTraits<float>::Write(const float& value, Json& out, WriteContext&) { WriteFloat(value, out); }

void FieldTraits<std::string>::Read(const Json& in, std::string& out, ReadContext& context) {
  if (in.is_string())
    out = in.get<std::string>();
  else
    WrongType("a string", in, context);
}
void FieldTraits<std::string>::Write(const std::string& value, Json& out, WriteContext&) { out = value; }

void FieldTraits<Vector2>::Read(const Json& in, Vector2& out, ReadContext& context) {
  float v[2];
  if (ReadNumbers(in, 2, 2, "[x, y]", v, context)) out = {v[0], v[1]};
}
void FieldTraits<Vector2>::Write(const Vector2& value, Json& out, WriteContext&) {
  WriteNumbers({value.x, value.y}, out);
}

void FieldTraits<Vector3>::Read(const Json& in, Vector3& out, ReadContext& context) {
  // With [x, y] the third float is not overwritten, so z is 0.
  float v[3] = {0, 0, 0};
  if (ReadNumbers(in, 2, 3, "[x, y, z]", v, context)) out = {v[0], v[1], v[2]};
}
void FieldTraits<Vector3>::Write(const Vector3& value, Json& out, WriteContext&) {
  WriteNumbers({value.x, value.y, value.z}, out);
}

void FieldTraits<Vector2Int>::Read(const Json& in, Vector2Int& out, ReadContext& context) {
  // The size is tested before the elements are indexed. A number written with a fraction, even
  // 1.0, is not an integer to the JSON library and is refused.
  if (!in.is_array() || in.size() != 2 || !in[0].is_number_integer() || !in[1].is_number_integer()) {
    WrongType("[x, y] integers", in, context);
    return;
  }
  out = {in[0].get<int>(), in[1].get<int>()};
}
void FieldTraits<Vector2Int>::Write(const Vector2Int& value, Json& out, WriteContext&) { out = {value.x, value.y}; }

void FieldTraits<Color>::Read(const Json& in, Color& out, ReadContext& context) {
  const char* expected = "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]";
  if (in.is_string()) {
    if (!Color::FromHex(in.get_ref<const std::string&>().c_str(), out)) WrongType(expected, in, context);
    return;
  }
  // Starts at 1 so that [r, g, b] gives an opaque colour.
  float v[4] = {1, 1, 1, 1};
  if (ReadNumbers(in, 3, 4, expected, v, context)) out = {v[0], v[1], v[2], v[3]};
}
void FieldTraits<Color>::Write(const Color& value, Json& out, WriteContext&) {
  // A single inexact channel sends the whole colour to the array form, so no precision is lost to
  // hex.
  if (ExactByte(value.r) && ExactByte(value.g) && ExactByte(value.b) && ExactByte(value.a)) {
    // Full alpha is left out: opaque red is written #FF0000, while an alpha byte of 128 gives
    // #FF000080.
    out = value.a == 1.0f
              ? fmt::format("#{:02X}{:02X}{:02X}", Byte(value.r), Byte(value.g), Byte(value.b))
              : fmt::format("#{:02X}{:02X}{:02X}{:02X}", Byte(value.r), Byte(value.g), Byte(value.b), Byte(value.a));
  } else {
    WriteNumbers({value.r, value.g, value.b, value.a}, out);
  }
}

void FieldTraits<Quaternion>::Read(const Json& in, Quaternion& out, ReadContext& context) {
  float v[3] = {0, 0, 0};
  // Only three angles are accepted; a raw four-number quaternion is an error.
  if (ReadNumbers(in, 3, 3, "Euler angles [x, y, z] in degrees", v, context)) out = Quaternion::Euler(v[0], v[1], v[2]);
}
void FieldTraits<Quaternion>::Write(const Quaternion& value, Json& out, WriteContext&) {
  // Rounded to 1e-4 degrees so that authored angles read back as written (90, not 89.99999).
  Vector3 e = value.eulerAngles();
  auto tidy = [](float degrees) {
    // 89.99999 scales to about 899999.9, rounds to 900000 and becomes 90. An angle just below 360
    // can round up to 360, which is the same as 0 and written so.
    float r = std::round(degrees * 1e4f) / 1e4f;
    return r == 360.0f ? 0.0f : r;
  };
  WriteNumbers({tidy(e.x), tidy(e.y), tidy(e.z)}, out);
}

}  // namespace engine

namespace engine {

// Defined in this unit because WrongType is local to it.
bool ExpectArray(const Json& in, ReadContext& context) {
  if (in.is_array()) return true;
  WrongType("an array", in, context);
  return false;
}

}  // namespace engine
