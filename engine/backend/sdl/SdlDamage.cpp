/*
 * Compares the commands recorded for two frames and returns a small set of disjoint rectangles to
 * redraw. Finish pairs records by digest, KeepLongestOrderedRun picks the pairs whose relative
 * order held, and the bounds of everything else, old and new, go through Merge. Finish ends by
 * swapping the two record lists, so Begin must clear the current one before the next frame's Add
 * calls. The working vectors are members, refilled by each Finish.
 */
#include "engine/backend/sdl/SdlDamage.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// Indices 0..n-1 of `records` ordered by digest, then position.
template <typename Records>
void SortByDigest(const Records& records, std::vector<std::uint32_t>& order) {
  order.resize(records.size());
  for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  // Equal digests fall back to position, which lets Finish pair repeated commands first with first
  // and second with second.
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return records[a].digest != records[b].digest ? records[a].digest < records[b].digest : a < b;
  });
}

}  // namespace

void SdlDamage::Merge(std::vector<SDL_Rect>& rects, SDL_Rect r) {
  if (r.w <= 0 || r.h <= 0) return;
  for (;;) {
    for (;;) {  // absorb every rectangle the new one overlaps
      auto it =
          std::find_if(rects.begin(), rects.end(), [&](const SDL_Rect& o) { return SDL_HasIntersection(&o, &r); });
      if (it == rects.end()) break;
      r = Union(r, *it);
      *it = rects.back();
      rects.pop_back();
    }
    // The push below adds one more, so 8 stored rectangles force a merge down to 7. That union may
    // now overlap others, hence the outer loop.
    if (static_cast<int>(rects.size()) < kMaxRects) break;
    // Too many: the new one joins the rectangle whose union with it adds the least area.
    size_t best = 0;
    long long bestGrowth = std::numeric_limits<long long>::max();
    for (size_t i = 0; i < rects.size(); ++i) {
      const long long growth = Area(Union(rects[i], r)) - Area(rects[i]) - Area(r);
      if (growth < bestGrowth) {
        bestGrowth = growth;
        best = i;
      }
    }
    r = Union(r, rects[best]);
    rects[best] = rects.back();
    rects.pop_back();
  }
  rects.push_back(r);
}

void SdlDamage::KeepLongestOrderedRun() {
  // Patience sorting over the matched commands' last-frame positions, in this frame's order.
  tails_.clear();
  parent_.assign(current_.size(), -1);
  for (int i = 0; i < static_cast<int>(current_.size()); ++i) {
    if (match_[static_cast<size_t>(i)] < 0) continue;
    const int value = match_[static_cast<size_t>(i)];
    // With matches 2, 0, 1, the 0 replaces 2 as the smallest end of a run of one, then 1 extends
    // it to two: commands 1 and 2 are kept, and command 0 counts as moved.
    auto at = std::lower_bound(tails_.begin(), tails_.end(), value,
                               [&](int tail, int v) { return match_[static_cast<size_t>(tail)] < v; });
    if (at != tails_.begin()) parent_[static_cast<size_t>(i)] = *(at - 1);
    if (at == tails_.end())
      tails_.push_back(i);
    else
      *at = i;
  }
  kept_.assign(current_.size(), 0);
  for (int i = tails_.empty() ? -1 : tails_.back(); i >= 0; i = parent_[static_cast<size_t>(i)])
    kept_[static_cast<size_t>(i)] = 1;
}

const std::vector<SDL_Rect>& SdlDamage::Finish() {
  // Pair commands of equal digests, the k-th of one frame with the k-th of the other.
  SortByDigest(last_, byDigestLast_);
  SortByDigest(current_, byDigestCurrent_);
  match_.assign(current_.size(), -1);
  // When a digest occurs twice in the last frame and once in this one, the second old record finds
  // no partner and its bounds become damage.
  for (size_t a = 0, b = 0; a < byDigestLast_.size() && b < byDigestCurrent_.size();) {
    const std::uint64_t x = last_[byDigestLast_[a]].digest, y = current_[byDigestCurrent_[b]].digest;
    if (x < y) {
      ++a;
    } else if (y < x) {
      ++b;
    } else {
      match_[byDigestCurrent_[b]] = static_cast<int>(byDigestLast_[a]);
      ++a;
      ++b;
    }
  }
  KeepLongestOrderedRun();
  rects_.clear();
  lastKept_.assign(last_.size(), 0);
  for (size_t i = 0; i < current_.size(); ++i) {
    if (kept_[i])
      lastKept_[static_cast<size_t>(match_[i])] = 1;
    else
      Merge(rects_, current_[i].bounds);
  }
  for (size_t i = 0; i < last_.size(); ++i)
    if (!lastKept_[i]) Merge(rects_, last_[i].bounds);
  std::swap(last_, current_);
  return rects_;
}

}  // namespace engine
