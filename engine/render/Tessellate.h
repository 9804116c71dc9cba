#pragma once
// Triangles for the vector parts of a draw list, in local units: what backends fill. Every
// output is a triangle list (three points per triangle) appended to `out`.
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/Rect.h"
#include "engine/render/Shape.h"

namespace engine {

// The filled area of `shape` fitted to `rect`. `segments` is the number of points on a full
// ellipse (corner arcs get a quarter of it); pass more for shapes that are large on screen.
// Explicit polygons may be concave (they must not cross themselves).
void TessellateShapeFill(const Shape& shape, const Rect& rect, int segments, std::vector<Vector2>& out);
// The shape's outline band: `shape.outlineWidth` wide, inside the edge (for explicit polygons,
// centred on it). Nothing when the width is 0 or less.
void TessellateShapeOutline(const Shape& shape, const Rect& rect, int segments, std::vector<Vector2>& out);
// A polyline `width` wide, centred on the points, with bevelled joins; closed when `loop`.
// Fewer than two distinct points give nothing.
void TessellatePolyline(const std::vector<Vector2>& points, float width, bool loop, std::vector<Vector2>& out);

}  // namespace engine
