#pragma once
// engine::Shape — a vector shape that fills a rectangle: what vector sprites are made of and what
// a shape draw command draws. Every kind is fitted to the command's rect (a circle in a
// non-square rect is an ellipse), so a shape scales with the size it is drawn at.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace engine {

template <typename T>
class Fields;

enum class ShapeKind {
  Box,         // the rect itself
  RoundedBox,  // the rect with corners of `cornerRadius`
  Circle,      // the ellipse inscribed in the rect
  Polygon,     // `vertices` when given, else a regular polygon of `points` sides, first vertex up
  Star,        // `points` tips, inner radius `innerRatio` of the outer one, first tip up
  Heart,
  Shield,  // flat top with corners of `cornerRadius`, sides curving to a point at the bottom
  Ring,    // an elliptic ring; the hole's radius is `innerRatio` of the outer one
};

struct Shape {
  ShapeKind kind = ShapeKind::Box;
  float cornerRadius = 0;  // local units (same units as the rect)
  int points = 5;          // Polygon sides (without vertices), Star tips; at least 3
  float innerRatio = 0.5f;
  // Polygon outline, counter-clockwise, each coordinate a fraction of the rect's size measured
  // from its centre ([-0.5, 0.5] spans the rect).
  std::vector<Vector2> vertices;
  // An outline of `outlineWidth` local units drawn inside the edge; none when the width is 0.
  Color outline = Color::clear();
  float outlineWidth = 0;

  // Content form (RenderFields.h): {"kind": "Star", "points": 5, "innerRatio": 0.45, ...}.
  static void Describe(Fields<Shape> f);
};

// The outline of `shape` fitted to the rect (centre, size) as a closed polygon in local units,
// counter-clockwise; `segments` bounds the number of points spent on each curve. Ring gives its
// outer edge (see ShapeRing for both edges).
std::vector<Vector2> ShapeOutline(const Shape& shape, Vector2 center, Vector2 size, int segments = 24);

}  // namespace engine
