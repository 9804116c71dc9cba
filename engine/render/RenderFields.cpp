/*
 * Maps the render value types to their content form. Shape and TextAlign list their members by
 * name, while Rect is read and written by hand as an array of four numbers.
 */
#include "engine/render/RenderFields.h"

#include <nlohmann/json.hpp>

namespace engine {

void Shape::Describe(Fields<Shape> f) {
  f.Add("kind", &Shape::kind);
  f.Add("cornerRadius", &Shape::cornerRadius);
  f.Add("points", &Shape::points);
  f.Add("innerRatio", &Shape::innerRatio);
  f.Add("vertices", &Shape::vertices);
  f.Add("outline", &Shape::outline);
  f.Add("outlineWidth", &Shape::outlineWidth);
}

void TextAlign::Describe(Fields<TextAlign> f) {
  f.Add("horizontal", &TextAlign::horizontal);
  f.Add("vertical", &TextAlign::vertical);
}

void FieldTraits<Rect>::Read(const Json& in, Rect& out, ReadContext& context) {
  if (!in.is_array() || in.size() != 4) {
    context.Error("expected [x, y, width, height], got " + JsonDescribe(in));
    return;
  }
  // All four values are checked in a temporary first, so a bad entry reports an error and leaves
  // out untouched.
  float v[4];
  for (int i = 0; i < 4; ++i) {
    if (!in[static_cast<size_t>(i)].is_number()) {
      context.Error("expected [x, y, width, height] of numbers, got " + JsonDescribe(in));
      return;
    }
    v[i] = in[static_cast<size_t>(i)].get<float>();
  }
  out = {v[0], v[1], v[2], v[3]};
}

void FieldTraits<Rect>::Write(const Rect& value, Json& out, WriteContext&) {
  out = Json::array();
  // The order must match Read, which assigns the numbers by position.
  for (float v : {value.x, value.y, value.width, value.height}) {
    Json j;
    WriteFloat(v, j);
    out.push_back(j);
  }
}

}  // namespace engine
