#include "engine/render/Tessellate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace engine;

namespace {

// Total area of a triangle list; also fails when a triangle is wound clockwise in `ccw` mode.
float Area(const std::vector<Vector2>& t, bool requireCcw = false) {
  float sum = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    float a = ((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) - (t[i + 1].y - t[i].y) * (t[i + 2].x - t[i].x)) * 0.5f;
    if (requireCcw) {
      EXPECT_GE(a, -1e-6f) << "triangle " << i / 3 << " is clockwise";
    }
    sum += std::fabs(a);
  }
  return sum;
}

Shape Kind(ShapeKind k) {
  Shape s;
  s.kind = k;
  return s;
}

}  // namespace

TEST(Tessellate, FilledShapesCoverTheirArea) {
  constexpr float pi = std::numbers::pi_v<float>;
  Rect r{-1, -0.5f, 4, 2};  // 4 x 2, centred at (1, 0.5)
  Shape rounded = Kind(ShapeKind::RoundedBox);
  rounded.cornerRadius = 0.5f;
  Shape ring = Kind(ShapeKind::Ring);
  ring.innerRatio = 0.5f;
  Shape triangle = Kind(ShapeKind::Polygon);
  triangle.points = 3;
  Shape lShape = Kind(ShapeKind::Polygon);  // concave: an L covering 3 of 4 quarters
  lShape.vertices = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0}, {0, 0}, {0, 0.5f}, {-0.5f, 0.5f}};
  struct Case {
    const char* name;
    Shape shape;
    float area, tolerance;
  };
  const Case cases[] = {
      {"box", Kind(ShapeKind::Box), 8, 1e-4f},
      {"rounded box", rounded, 8 - (4 - pi) * 0.25f, 0.02f},
      {"ellipse", Kind(ShapeKind::Circle), pi * 2 * 1, 0.05f},
      {"ring", ring, pi * 2 * 0.75f, 0.05f},
      {"triangle", triangle, 3 * std::sqrt(3.0f) / 4 * 2 * 1, 0.01f},  // regular, stretched to the rect
      {"concave L", lShape, 6, 1e-4f},
  };
  for (const Case& c : cases) {
    std::vector<Vector2> tris;
    TessellateShapeFill(c.shape, r, 64, tris);
    EXPECT_NEAR(Area(tris, true), c.area, c.tolerance) << c.name;
  }
  // Star, heart and shield lie inside the rect and cover a good part of it.
  for (ShapeKind k : {ShapeKind::Star, ShapeKind::Heart, ShapeKind::Shield}) {
    std::vector<Vector2> tris;
    TessellateShapeFill(Kind(k), r, 64, tris);
    float a = Area(tris, true);
    EXPECT_GT(a, 8 * 0.25f);
    EXPECT_LT(a, 8.0f);
    for (Vector2 p : tris) EXPECT_TRUE(p.x >= -1.001f && p.x <= 3.001f && p.y >= -0.501f && p.y <= 1.501f);
  }
}

TEST(Tessellate, OutlinesAndLinesHaveTheirWidth) {
  Shape box = Kind(ShapeKind::Box);
  box.outlineWidth = 0.25f;
  std::vector<Vector2> band;
  TessellateShapeOutline(box, {0, 0, 4, 2}, 32, band);
  EXPECT_NEAR(Area(band), 8 - 3.5f * 1.5f, 1e-4f);  // inside the edge

  std::vector<Vector2> line;
  TessellatePolyline({{0, 0}, {3, 0}}, 0.5f, false, line);
  EXPECT_NEAR(Area(line), 1.5f, 1e-5f);
  line.clear();
  TessellatePolyline({{0, 0}, {0, 0}}, 0.5f, false, line);  // no length: nothing
  EXPECT_TRUE(line.empty());
  line.clear();
  TessellatePolyline({{0, 0}, {2, 0}, {2, 2}}, 0.2f, false, line);
  EXPECT_GT(Area(line), 0.8f);  // two segments of 0.4 plus the joint
  EXPECT_LT(Area(line), 0.84f);
}
