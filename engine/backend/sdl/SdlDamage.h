#pragma once
// engine::SdlDamage — the parts of the screen that changed from one frame's draw list to the next,
// so a painter whose target keeps its pixels redraws only those (SdlPainter.h).
//
// Each frame the painter records, in drawing order, each command that draws something: a digest of
// everything that decides its pixels (SdlPainter computes it) and the renderer pixels it may touch.
// A pixel keeps its colour when the commands touching it are the same, with the same digests, in
// the same order. So the damage is the old place of each command of the last frame that is gone,
// the new place of each command that is new, and both places of the commands that moved in the
// order relative to the others (those outside the longest run of unchanged commands kept in
// order). A command that only moved is gone from its old place and new in its new one.
//
// The places are merged into at most kMaxRects rectangles that do not overlap, so each damaged
// pixel is redrawn once (a translucent command blends once). Internal to the SDL backend.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class SdlDamage {
 public:
  static constexpr int kMaxRects = 8;

  // Starts this frame's records.
  void Begin() { current_.clear(); }
  // Records the next command drawn: its digest and the pixels it may touch (not empty).
  void Add(std::uint64_t digest, const SDL_Rect& bounds) { current_.push_back({digest, bounds}); }
  // The rectangles whose pixels differ between the last frame finished and this one (empty when
  // none do); this frame becomes the last one. Valid until the next Finish.
  const std::vector<SDL_Rect>& Finish();
  // Forgets the last frame (its records are no longer what the target shows).
  void Forget() { last_.clear(); }

  // Adds `r` to `rects`, merged with the rectangles it overlaps, keeping at most kMaxRects of
  // them that do not overlap (the two whose union adds the least area are merged).
  static void Merge(std::vector<SDL_Rect>& rects, SDL_Rect r);

 private:
  struct Record {
    std::uint64_t digest = 0;
    SDL_Rect bounds{};
  };
  // Marks, in `kept_`, the matched commands of the current frame that keep their order: the
  // longest run whose last-frame positions increase.
  void KeepLongestOrderedRun();

  std::vector<Record> last_, current_;
  std::vector<std::uint32_t> byDigestLast_, byDigestCurrent_;
  std::vector<int> match_;  // current index -> last index, -1 when new
  std::vector<char> kept_, lastKept_;
  std::vector<int> tails_, parent_;
  std::vector<SDL_Rect> rects_;
};

}  // namespace engine
