/*
 * Turns triangle lists and convex outlines into rectangles one pixel high. Cover finds the columns
 * each triangle takes in a row and merges them across triangles, while Convex and Band get one
 * column range per row from Rows, and Band cuts the hole's range out of the outline's. All three
 * fill and return the same member vector, so a caller must finish with one result before asking
 * for the next.
 */
#include "engine/backend/sdl/SdlSpans.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Pixel n has its centre at n + 0.5. An edge at x = 2.5 gives column 2 and one at 2.6 gives column
// 3. The same rounding serves both ends of a run, so a shape ending at 2.5 leaves out the column
// that its neighbour starting there takes.
constexpr float kSample = 0.5f;
// The first pixel whose centre lies at or right of x.
int FirstCentreFrom(float x) { return static_cast<int>(std::ceil(x - kSample)); }

}  // namespace

const std::vector<SDL_Rect>& SdlSpans::Cover(const std::vector<SDL_Vertex>& vertices, const SDL_Rect& bounds) {
  spans_.clear();
  // Drops an incomplete triangle at the end: 7 vertices count as 6.
  const size_t count = vertices.size() / 3 * 3;
  if (count == 0 || bounds.w <= 0 || bounds.h <= 0) return spans_;
  float top = vertices[0].position.y, bottom = top;
  for (size_t i = 0; i < count; ++i) {
    const float y = vertices[i].position.y;
    // One NaN or infinite coordinate empties the whole result, since such a value has no defined
    // conversion to int.
    if (!std::isfinite(y) || !std::isfinite(vertices[i].position.x)) return spans_;
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  // Limiting the top to one row above the bounds keeps a far-off value within int range. With
  // bounds.y = 0, a top of -1e12 becomes -1, which rounds to row -1, and the outer max then lifts
  // it to 0.
  const int firstRow = std::max(bounds.y, FirstCentreFrom(std::max(top, static_cast<float>(bounds.y) - 1)));
  const int endRow =
      std::min(bounds.y + bounds.h, FirstCentreFrom(std::min(bottom, static_cast<float>(bounds.y + bounds.h) + 1)));
  const int left = bounds.x, right = bounds.x + bounds.w;
  for (int row = firstRow; row < endRow; ++row) {
    const float yc = static_cast<float>(row) + kSample;
    row_.clear();
    for (size_t t = 0; t < count; t += 3) {
      const SDL_FPoint* p[3] = {&vertices[t].position, &vertices[t + 1].position, &vertices[t + 2].position};
      float x0 = 0, x1 = 0;
      int crossings = 0;
      for (int e = 0; e < 3; ++e) {
        const SDL_FPoint &a = *p[e], &b = *p[(e + 1) % 3];
        // Half-open in y: an edge counts from its upper end to just above its lower end.
        if ((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y)) {
          // The half-open test above rules out a.y == b.y, so the division has a nonzero divisor.
          // An edge from (0, 0) to (4, 8) crosses yc = 2.5 at x = 1.25.
          const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
          if (crossings++ == 0) {
            x0 = x1 = x;
          } else {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
          }
        }
      }
      // A row centre crosses either no edge or two, even when it passes exactly through a vertex,
      // because of the half-open test.
      if (crossings < 2) continue;
      const int from = std::max(left, FirstCentreFrom(x0)), to = std::min(right, FirstCentreFrom(x1));
      if (from < to) row_.push_back({from, to});
    }
    if (row_.empty()) continue;
    // Sorting by start lets a single sweep merge overlapping and touching runs, so a pixel shared
    // by several triangles lands in one rectangle.
    std::sort(row_.begin(), row_.end(), [](const Run& a, const Run& b) { return a.from < b.from; });
    Run run = row_[0];
    // Goes one step past the end to emit the last run. Runs [2,5), [5,8) and [10,12) become [2,8)
    // and [10,12).
    for (size_t i = 1; i <= row_.size(); ++i) {
      if (i < row_.size() && row_[i].from <= run.to) {
        run.to = std::max(run.to, row_[i].to);
        continue;
      }
      spans_.push_back({run.from, row, run.to - run.from, 1});
      if (i < row_.size()) run = row_[i];
    }
  }
  return spans_;
}

// Returning true with no rows means an empty shape, not a failure. Band relies on this: a hole of
// fewer than three points leaves the outline whole.
bool SdlSpans::Rows(const std::vector<SDL_FPoint>& outline, const SDL_Rect& bounds, int& firstRow,
                    std::vector<Run>& rows) {
  rows.clear();
  if (outline.size() < 3) return true;
  float top = outline[0].y, bottom = top;
  for (const SDL_FPoint& p : outline) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  firstRow = std::max(bounds.y, FirstCentreFrom(std::max(top, static_cast<float>(bounds.y) - 1)));
  const int endRow =
      std::min(bounds.y + bounds.h, FirstCentreFrom(std::min(bottom, static_cast<float>(bounds.y + bounds.h) + 1)));
  if (endRow <= firstRow) return true;
  rows.resize(static_cast<size_t>(endRow - firstRow));
  // Starting from opposite infinities, a row that no edge reaches keeps lo above hi, which the
  // last loop tests for.
  lo_.assign(rows.size(), std::numeric_limits<float>::infinity());
  hi_.assign(rows.size(), -std::numeric_limits<float>::infinity());
  for (size_t e = 0, n = outline.size(); e < n; ++e) {
    const SDL_FPoint &a = outline[e], &b = outline[(e + 1) % n];
    // A level edge has no slope to divide by, and its end points belong to the neighbouring edges
    // anyway.
    if (a.y == b.y) continue;
    const SDL_FPoint &up = a.y < b.y ? a : b, &down = a.y < b.y ? b : a;
    // Rows whose centre lies in [up.y, down.y).
    const int from = std::max(firstRow, FirstCentreFrom(up.y)), to = std::min(endRow, FirstCentreFrom(down.y));
    const float slope = (down.x - up.x) / (down.y - up.y);
    for (int row = from; row < to; ++row) {
      const float x = up.x + (static_cast<float>(row) + kSample - up.y) * slope;
      const size_t i = static_cast<size_t>(row - firstRow);
      // Only the outermost crossings are kept, which is why the outline must be convex: a notch in
      // it would be filled.
      lo_[i] = std::min(lo_[i], x);
      hi_[i] = std::max(hi_[i], x);
    }
  }
  const int left = bounds.x, right = bounds.x + bounds.w;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (lo_[i] > hi_[i]) {
      // Writes an empty run here so that the infinities are not converted to int.
      rows[i] = {0, 0};
      continue;
    }
    rows[i] = {std::max(left, FirstCentreFrom(lo_[i])), std::min(right, FirstCentreFrom(hi_[i]))};
  }
  return true;
}

const std::vector<SDL_Rect>& SdlSpans::Convex(const std::vector<SDL_FPoint>& outline, const SDL_Rect& bounds) {
  spans_.clear();
  int first = 0;
  if (bounds.w <= 0 || bounds.h <= 0 || !Rows(outline, bounds, first, outer_)) return spans_;
  for (size_t i = 0; i < outer_.size(); ++i)
    if (outer_[i].from < outer_[i].to)
      spans_.push_back({outer_[i].from, first + static_cast<int>(i), outer_[i].to - outer_[i].from, 1});
  return spans_;
}

const std::vector<SDL_Rect>& SdlSpans::Band(const std::vector<SDL_FPoint>& outline, const std::vector<SDL_FPoint>& hole,
                                            const SDL_Rect& bounds) {
  spans_.clear();
  int first = 0, holeFirst = 0;
  if (bounds.w <= 0 || bounds.h <= 0 || !Rows(outline, bounds, first, outer_) ||
      !Rows(hole, bounds, holeFirst, inner_)) {
    return spans_;
  }
  for (size_t i = 0; i < outer_.size(); ++i) {
    const Run o = outer_[i];
    if (o.from >= o.to) continue;
    const int row = first + static_cast<int>(i);
    // The hole's rows start at their own first row, so the index is shifted. With first = 10 and
    // holeFirst = 13, i = 5 is row 15 and k = 2. Rows above or below the hole get an empty run.
    const long k = static_cast<long>(row) - holeFirst;
    const Run h = k >= 0 && k < static_cast<long>(inner_.size()) ? inner_[static_cast<size_t>(k)] : Run{0, 0};
    if (h.from >= h.to) {
      spans_.push_back({o.from, row, o.to - o.from, 1});
      continue;
    }
    // An outline run [2,20) with a hole [5,15) leaves [2,5) and [15,20). The min and max keep both
    // pieces within the outline's run if the hole reaches past it.
    if (o.from < h.from) spans_.push_back({o.from, row, std::min(h.from, o.to) - o.from, 1});
    if (h.to < o.to) spans_.push_back({std::max(h.to, o.from), row, o.to - std::max(h.to, o.from), 1});
  }
  return spans_;
}

}  // namespace engine
