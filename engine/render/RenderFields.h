#pragma once
// Content forms of the render module's value types, for the Describe of any component or asset
// that holds them (include this header there):
//   ShapeKind   "Box", "RoundedBox", "Circle", "Polygon", "Star", "Heart", "Shield", "Ring"
//   HAlign      "Left", "Center", "Right";  VAlign "Top", "Middle", "Bottom"
//   TextAlign   {"horizontal": "Left", "vertical": "Top"}
//   Shape       {"kind": "RoundedBox", "cornerRadius": 0.1, "points": 5, "innerRatio": 0.5,
//                "vertices": [[x, y], ...], "outline": "#RRGGBB", "outlineWidth": 0.05}
//   Rect        [x, y, width, height]
// Missing members keep their defaults.
#include "engine/data/EnumNames.h"
#include "engine/data/FieldKinds.h"
#include "engine/data/Fields.h"
#include "engine/data/ListField.h"
#include "engine/data/RecordField.h"
#include "engine/data/ReferenceField.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rect.h"
#include "engine/render/Shape.h"

ENGINE_ENUM(engine::ShapeKind, Box, RoundedBox, Circle, Polygon, Star, Heart, Shield, Ring);
ENGINE_ENUM(engine::HAlign, Left, Center, Right);
ENGINE_ENUM(engine::VAlign, Top, Middle, Bottom);

namespace engine {

template <>
struct FieldTraits<Rect> {
  static constexpr FieldKind kind = FieldKind::Custom;
  static void Read(const Json& in, Rect& out, ReadContext& context);
  static void Write(const Rect& value, Json& out, WriteContext& context);
};

}  // namespace engine
