#pragma once
// engine::Rect — an axis-aligned rectangle: the corner with the smallest coordinates (x, y) and a
// size. In screen space y grows upwards from the bottom-left corner of the screen, as in world
// space; only a backend converts to its own row order.
#include "engine/core/Vector.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  // The rectangle of `size` centred on `center`.
  static constexpr Rect Centered(Vector2 center, Vector2 size) {
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 size() const { return {width, height}; }

  // Edges included on the low side, excluded on the high side.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  // The overlap of two rectangles (zero size when they do not overlap).
  static Rect Intersect(const Rect& a, const Rect& b);

  constexpr bool operator==(const Rect&) const = default;
};

inline Rect Rect::Intersect(const Rect& a, const Rect& b) {
  float x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
  float x1 = a.xMax() < b.xMax() ? a.xMax() : b.xMax(), y1 = a.yMax() < b.yMax() ? a.yMax() : b.yMax();
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
