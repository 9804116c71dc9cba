/*
 * Turns shapes and polylines into plain triangle lists, three points per triangle, appended to the
 * caller's vector. Fills and outlines start from ShapeOutline, then go to a fan, a band between
 * two outlines, or ear clipping for explicit polygons. Outlines of explicit polygons go through
 * the polyline code instead. Nothing is cleared first, so several calls can collect into one
 * vector.
 */
#include "engine/render/Tessellate.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Twice the signed area of triangle o, a, b: positive when the turn is counter-clockwise.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<Vector2>& p) {
  float area = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const Vector2 &a = p[i], &b = p[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Expects a counter-clockwise triangle; points on an edge count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a simple polygon.
void EarClip(std::vector<Vector2> poly, std::vector<Vector2>& out) {
  // The ear tests below assume counter-clockwise order, which a clockwise vertex list or a rect
  // with one negative side would break.
  if (SignedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
  std::vector<int> idx(poly.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
  // Bounds the search when no ear can be found, as in a self-crossing polygon; the loop then ends
  // with more than three points left and adds no triangles for them.
  int guard = static_cast<int>(idx.size() * idx.size()) + 8;
  size_t i = 0;
  while (idx.size() > 3 && guard-- > 0) {
    size_t n = idx.size();
    Vector2 a = poly[idx[(i + n - 1) % n]], b = poly[idx[i % n]], c = poly[idx[(i + 1) % n]];
    // Strictly positive, so reflex and collinear corners are not cut off.
    bool ear = Cross(a, b, c) > 0;
    for (size_t k = 0; ear && k < n; ++k) {
      Vector2 p = poly[idx[k]];
      if (k == (i + n - 1) % n || k == i % n || k == (i + 1) % n) continue;
      if (InTriangle(p, a, b, c)) ear = false;
    }
    if (ear) {
      out.insert(out.end(), {a, b, c});
      idx.erase(idx.begin() + static_cast<long>(i % n));
      // Steps back because removing the ear changed the angle at the vertex before it, which may
      // now be an ear.
      i = i == 0 ? 0 : i - 1;
    } else {
      i = (i + 1) % n;
    }
  }
  if (idx.size() == 3) out.insert(out.end(), {poly[idx[0]], poly[idx[1]], poly[idx[2]]});
}

// Needs each ring edge to be visible from the center; otherwise triangles would spill outside the
// shape.
void Fan(Vector2 center, const std::vector<Vector2>& ring, std::vector<Vector2>& out) {
  for (size_t i = 0, n = ring.size(); i < n; ++i) out.insert(out.end(), {center, ring[i], ring[(i + 1) % n]});
}

// Pairs points by index, so both outlines must start in the same direction and run the same way
// round.
void Band(const std::vector<Vector2>& outer, const std::vector<Vector2>& inner, std::vector<Vector2>& out) {
  size_t n = std::min(outer.size(), inner.size());
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    out.insert(out.end(), {outer[i], outer[j], inner[j], outer[i], inner[j], inner[i]});
  }
}

}  // namespace

void TessellateShapeFill(const Shape& shape, const Rect& rect, int segments, std::vector<Vector2>& out) {
  if (rect.width == 0 || rect.height == 0) return;
  Vector2 c = rect.center(), size = rect.size();
  std::vector<Vector2> outline = ShapeOutline(shape, c, size, segments);
  if (shape.kind == ShapeKind::Ring) {
    // Staying below 1 leaves the ring some thickness. Both edges are ellipses with the same
    // segment count, so their points pair up.
    float k = std::clamp(shape.innerRatio, 0.0f, 0.99f);
    Shape circle;
    circle.kind = ShapeKind::Circle;
    Band(outline, ShapeOutline(circle, c, size * k, segments), out);
  } else if (shape.kind == ShapeKind::Polygon && shape.vertices.size() >= 3) {
    EarClip(std::move(outline), out);
  } else {
    Fan(c, outline, out);  // every other kind is star-shaped around the rect's centre
  }
}

void TessellateShapeOutline(const Shape& shape, const Rect& rect, int segments, std::vector<Vector2>& out) {
  float w = shape.outlineWidth;
  if (w <= 0 || rect.width == 0 || rect.height == 0) return;
  Vector2 c = rect.center(), size = rect.size();
  // Sides can be negative, and the inset must shrink their magnitude: -4 with a width of 0.5
  // becomes -3, not -5.
  Vector2 sign{size.x < 0 ? -1.0f : 1.0f, size.y < 0 ? -1.0f : 1.0f};
  Vector2 inner{size.x - sign.x * 2 * w, size.y - sign.y * 2 * w};
  if (inner.x * sign.x <= 0 || inner.y * sign.y <= 0) {  // all outline
    TessellateShapeFill(shape, rect, segments, out);
    return;
  }
  Shape smaller = shape;
  smaller.cornerRadius = std::max(0.0f, shape.cornerRadius - w);
  if (shape.kind == ShapeKind::Ring) {
    smaller.kind = ShapeKind::Circle;
    Shape hole = smaller;
    float k = std::clamp(shape.innerRatio, 0.0f, 0.99f);
    // Outer band and the band around the hole.
    Band(ShapeOutline(smaller, c, size, segments), ShapeOutline(smaller, c, inner, segments), out);
    Vector2 holeSize = size * k;
    // The hole's edge is widened outwards, into the ring: a size of 4 with ratio 0.5 and width 0.1
    // gives a band between 2.2 and 2.
    Band(ShapeOutline(hole, c, holeSize + Vector2{sign.x * 2 * w, sign.y * 2 * w}, segments),
         ShapeOutline(hole, c, holeSize, segments), out);
    return;
  }
  if (shape.kind == ShapeKind::Polygon && shape.vertices.size() >= 3) {
    // Scaled copies of an explicit outline do not nest for every concave shape; stroke it.
    std::vector<Vector2> pts = ShapeOutline(shape, c, size, segments);
    TessellatePolyline(pts, w, true, out);
    return;
  }
  Band(ShapeOutline(shape, c, size, segments), ShapeOutline(smaller, c, inner, segments), out);
}

void TessellatePolyline(const std::vector<Vector2>& input, float width, bool loop, std::vector<Vector2>& out) {
  std::vector<Vector2> p;
  for (Vector2 v : input) {
    // Drops points closer than about 1e-6 to the last one kept, since a segment without length has
    // no direction to take a normal from.
    if (p.empty() || (v - p.back()).sqrMagnitude() > 1e-12f) p.push_back(v);
  }
  // A loop whose input repeats its first point at the end would otherwise get a closing segment of
  // no length.
  if (loop && p.size() > 2 && (p.front() - p.back()).sqrMagnitude() <= 1e-12f) p.pop_back();
  if (p.size() < 2 || width <= 0) return;
  float h = width * 0.5f;
  // Four points give 4 segments as a loop and 3 when open; two points count as open even if loop
  // is set.
  size_t segs = loop && p.size() > 2 ? p.size() : p.size() - 1;
  std::vector<Vector2> normals(segs);
  for (size_t i = 0; i < segs; ++i) {
    Vector2 d = (p[(i + 1) % p.size()] - p[i]).normalized();
    // The direction turned 90 degrees to the left, scaled to half the width: (1, 0) with width 2
    // gives (0, 1).
    normals[i] = Vector2{-d.y, d.x} * h;
  }
  for (size_t i = 0; i < segs; ++i) {
    Vector2 a = p[i], b = p[(i + 1) % p.size()], n = normals[i];
    out.insert(out.end(), {a + n, a - n, b + n, b + n, a - n, b - n});
  }
  // Bevels fill the wedge between consecutive segments on both sides of each joint.
  size_t joints = loop && p.size() > 2 ? segs : segs - 1;
  for (size_t i = 0; i < joints; ++i) {
    size_t j = (i + 1) % segs;
    Vector2 joint = p[(i + 1) % p.size()], n0 = normals[i], n1 = normals[j];
    // One triangle fills the gap outside the bend and the other falls on the inner side, so the
    // turn's direction need not be tested.
    out.insert(out.end(), {joint, joint + n0, joint + n1, joint, joint - n1, joint - n0});
  }
}

}  // namespace engine
