#pragma once
// AnimationCurve fields: an array of keys in time order, each [time, value] (flat tangents) or
// [time, value, inTangent, outTangent]. A tangent of null stands for an infinite one (a step).
//   "fade": [[0, 1], [0.5, 0.2, -1, -1], [1, 0]]
#include "engine/core/Curve.h"
#include "engine/data/FieldTraits.h"

namespace engine {

template <>
struct FieldTraits<AnimationCurve> {
  static constexpr FieldKind kind = FieldKind::Curve;
  static void Read(const Json& in, AnimationCurve& out, ReadContext& context);
  static void Write(const AnimationCurve& value, Json& out, WriteContext& context);
};

}  // namespace engine
