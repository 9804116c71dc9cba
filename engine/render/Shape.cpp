/*
 * Turns a Shape into a closed list of points fitted to a rectangle. ShapeOutline settles the
 * number of steps and picks a helper or an inline loop by kind; each appends its points to the
 * same output vector. The last point is not a copy of the first, because users of the outline join
 * the end back to the start themselves. With a positive size the points run counter-clockwise.
 */
#include "engine/render/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Appends a quarter (or any) arc of the ellipse (rx, ry) around c from angle a0 to a1 (radians).
void Arc(std::vector<Vector2>& out, Vector2 c, float rx, float ry, float a0, float a1, int steps) {
  // Both ends are included, so this adds steps + 1 points; steps must be above 0 because it is the
  // divisor.
  for (int i = 0; i <= steps; ++i) {
    float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
    out.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
}

void Ellipse(std::vector<Vector2>& out, Vector2 c, Vector2 radii, int steps) {
  // Stops one short of steps: the point at a full turn would repeat the first one.
  for (int i = 0; i < steps; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(steps);
    out.push_back({c.x + radii.x * std::cos(a), c.y + radii.y * std::sin(a)});
  }
}

void RoundedBox(std::vector<Vector2>& out, Vector2 c, Vector2 half, float radius, int steps) {
  // Keeps opposite corners from overlapping. A 4 x 2 box has half (2, 1), so a radius of 5 becomes
  // 1 and the short sides turn into half circles.
  float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  if (r <= 0) {
    out.insert(out.end(), {{c.x - half.x, c.y - half.y},
                           {c.x + half.x, c.y - half.y},
                           {c.x + half.x, c.y + half.y},
                           {c.x - half.x, c.y + half.y}});
    return;
  }
  float ix = half.x - r, iy = half.y - r;
  // The arcs go from the bottom right corner counter-clockwise. The straight sides need no points
  // of their own: they are the edges between one arc's end and the next one's start.
  Arc(out, {c.x + ix, c.y - iy}, r, r, -kPi / 2, 0, steps);
  Arc(out, {c.x + ix, c.y + iy}, r, r, 0, kPi / 2, steps);
  Arc(out, {c.x - ix, c.y + iy}, r, r, kPi / 2, kPi, steps);
  Arc(out, {c.x - ix, c.y - iy}, r, r, kPi, 1.5f * kPi, steps);
}

void Heart(std::vector<Vector2>& out, Vector2 c, Vector2 size, int steps) {
  // The classic parametric heart spans x in [-16, 16] and y in [-17, ~12.2]; fit it to the rect.
  constexpr float yTop = 12.2f, yBottom = -17.0f;
  for (int i = 0; i < steps; ++i) {
    float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(steps);
    float s = std::sin(t);
    float x = -16 * s * s * s;  // negated: counter-clockwise
    float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // Maps the curve's range to fractions of the size. At t = 0, y is 5 and gives about 0.25, the
    // notch above the centre; at t = pi, y is -17 and gives -0.5, the bottom tip.
    out.push_back({c.x + x / 32.0f * size.x, c.y + ((y - yBottom) / (yTop - yBottom) - 0.5f) * size.y});
  }
}

void Shield(std::vector<Vector2>& out, Vector2 c, Vector2 half, float radius, int steps) {
  // At most half of the smaller half extent, so the corner arcs end above the shoulder: with half
  // (1, 1) they reach down to 0.5 while the shoulder is at -0.2.
  float r = std::clamp(radius, 0.0f, std::min(half.x, half.y) * 0.5f);
  float shoulder = c.y - half.y * 0.2f;  // where the straight sides end and the curve begins
  Vector2 tip{c.x, c.y - half.y};
  // A quadratic Bezier curve. Passing false for includeFirst skips the start point when the caller
  // has already added it.
  auto curve = [&](Vector2 from, Vector2 control, Vector2 to, bool includeFirst) {
    for (int i = includeFirst ? 0 : 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps), u = 1 - t;
      out.push_back({u * u * from.x + 2 * u * t * control.x + t * t * to.x,
                     u * u * from.y + 2 * u * t * control.y + t * t * to.y});
    }
  };
  // Bottom tip up the right side, across the top, down the left side.
  curve(tip, {c.x + half.x, c.y - half.y * 0.6f}, {c.x + half.x, shoulder}, true);
  if (r > 0) {
    Arc(out, {c.x + half.x - r, c.y + half.y - r}, r, r, 0, kPi / 2, steps);
    Arc(out, {c.x - half.x + r, c.y + half.y - r}, r, r, kPi / 2, kPi, steps);
  } else {
    out.push_back({c.x + half.x, c.y + half.y});
    out.push_back({c.x - half.x, c.y + half.y});
  }
  // Ends the straight left side; the curve that follows leaves this point out.
  out.push_back({c.x - half.x, shoulder});
  curve({c.x - half.x, shoulder}, {c.x - half.x, c.y - half.y * 0.6f}, tip, false);
  out.pop_back();  // the tip is the first point already
}

}  // namespace

std::vector<Vector2> ShapeOutline(const Shape& shape, Vector2 center, Vector2 size, int segments) {
  // The minimum keeps curves from collapsing at small counts. The default of 24 gives 6 steps for
  // each quarter arc, and a request of 4 is raised to 8, giving 2.
  segments = std::max(segments, 8);
  int quarter = std::max(segments / 4, 2);
  Vector2 half = size * 0.5f;
  int points = std::max(shape.points, 3);
  std::vector<Vector2> out;
  switch (shape.kind) {
    case ShapeKind::Box: RoundedBox(out, center, half, 0, quarter); break;
    case ShapeKind::RoundedBox: RoundedBox(out, center, half, shape.cornerRadius, quarter); break;
    case ShapeKind::Circle:
    case ShapeKind::Ring: Ellipse(out, center, half, segments); break;
    case ShapeKind::Polygon:
      if (shape.vertices.size() >= 3) {
        for (Vector2 v : shape.vertices) out.push_back({center.x + v.x * size.x, center.y + v.y * size.y});
      } else {
        for (int i = 0; i < points; ++i) {
          float a = kPi / 2 + 2 * kPi * static_cast<float>(i) / static_cast<float>(points);
          out.push_back({center.x + half.x * std::cos(a), center.y + half.y * std::sin(a)});
        }
      }
      break;
    case ShapeKind::Star:
      for (int i = 0; i < points * 2; ++i) {
        // Tips and inner corners alternate, half a tip's spacing apart: 5 points give 10 vertices
        // at 36 degree steps, the even ones being tips.
        float a = kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(points);
        // The lower limit keeps the inner corners from all falling on the centre.
        float k = (i % 2 == 0) ? 1.0f : std::clamp(shape.innerRatio, 0.05f, 1.0f);
        out.push_back({center.x + half.x * k * std::cos(a), center.y + half.y * k * std::sin(a)});
      }
      break;
    case ShapeKind::Heart: Heart(out, center, size, segments * 2); break;
    case ShapeKind::Shield: Shield(out, center, half, shape.cornerRadius, quarter); break;
  }
  return out;
}

}  // namespace engine
