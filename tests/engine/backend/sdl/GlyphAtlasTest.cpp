/*
 * Checks a glyph atlas that packs coverage images into one growing texture. Each test draws
 * through a software renderer into a plain surface, so texture pixels can be read back from
 * memory. Glyphs are filled with a pattern computed from a seed, which lets a later check
 * recompute what every pixel should hold instead of keeping copies. The tests cover packing and
 * growth, the texture's pixels, and the refusal of a glyph that is too big.
 */
#include "engine/backend/sdl/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// A software renderer drawing into a surface, for textures that can be read back by drawing them.
struct Canvas {
  // Declared before the renderer because members initialise in order and the renderer draws into
  // this surface; the destructor releases them in the reverse order.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, GlyphAtlas::kMaxSize, 512, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Canvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // The pitch is in bytes and a pixel is 4 bytes, so pitch / 4 is the row stride in pixels, which
  // may exceed the width.
  Uint32 At(int x, int y) const {
    return static_cast<const Uint32*>(
        surface->pixels)[static_cast<size_t>(y) * static_cast<size_t>(surface->pitch / 4) + static_cast<size_t>(x)];
  }
};

// A glyph-like coverage image whose every pixel tells its glyph and place: (seed + x + 3y) | 1.
std::vector<Uint8> Coverage(int w, int h, int seed) {
  // The cast wraps values above 255, and the low bit set by | 1 keeps every value non-zero, so a
  // glyph's pixel never looks like empty space.
  std::vector<Uint8> c(static_cast<size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c[static_cast<size_t>(y * w + x)] = static_cast<Uint8>((seed + x + 3 * y) | 1);
  return c;
}

// Where the atlas put a glyph, with the seed needed to recompute its coverage.
struct Placed {
  SDL_Rect rect;
  int seed;
};

::testing::AssertionResult HoldsEach(const GlyphAtlas& atlas, const std::vector<Placed>& placed) {
  for (size_t i = 0; i < placed.size(); ++i) {
    const SDL_Rect& r = placed[i].rect;
    if (r.x < 0 || r.y < 0 || r.x + r.w > atlas.width() || r.y + r.h > atlas.height())
      return ::testing::AssertionFailure() << "glyph " << i << " lies outside the atlas";
    // Comparing with earlier glyphs only still covers each pair once. Rectangles that merely touch
    // do not intersect.
    for (size_t j = 0; j < i; ++j)
      if (SDL_HasIntersection(&r, &placed[j].rect))
        return ::testing::AssertionFailure() << "glyphs " << j << " and " << i << " overlap";
    for (int y = 0; y < r.h; ++y)
      for (int x = 0; x < r.w; ++x)
        if (atlas.CoverageAt(r.x + x, r.y + y) != static_cast<Uint8>((placed[i].seed + x + 3 * y) | 1))
          return ::testing::AssertionFailure() << "glyph " << i << " changed at (" << x << ", " << y << ")";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(GlyphAtlas, PacksGlyphsOfMixedSizesAndGrowsOnlyWhenFullKeepingEveryGlyphInPlace) {
  Canvas canvas;
  GlyphAtlas atlas(canvas.renderer);
  EXPECT_EQ(atlas.texture(), nullptr) << "an atlas holding nothing has no texture";
  EXPECT_EQ(atlas.width(), 0);

  // Glyph cells of three font sizes, in turn, as a menu's texts ask for them.
  const int heights[] = {14, 22, 37};
  std::vector<Placed> placed;
  std::vector<std::pair<int, int>> sizes;  // atlas size after each glyph
  for (int i = 0; i < 300; ++i) {
    const int h = heights[i % 3], w = h / 2 + i % 7;
    std::vector<Uint8> c = Coverage(w, h, i);
    SDL_Rect r;
    ASSERT_TRUE(atlas.Add(w, h, c.data(), w, r)) << "glyph " << i;
    placed.push_back({r, i});
    sizes.emplace_back(atlas.width(), atlas.height());
  }
  // Checked after the last Add, so rectangles handed out before a growth must still be valid after
  // it.
  EXPECT_TRUE(HoldsEach(atlas, placed));
  EXPECT_EQ(sizes.front(), std::make_pair(GlyphAtlas::kStartSize, GlyphAtlas::kStartSize))
      << "the first glyph fits the smallest atlas";
  EXPECT_GT(sizes.back().first * sizes.back().second, GlyphAtlas::kStartSize * GlyphAtlas::kStartSize)
      << "300 glyphs made it grow";
  // It grows by doubling one side at a time, and only as far as what it holds needs: the glyphs
  // fill more than a third of it.
  long long area = 0;
  for (const Placed& p : placed) area += static_cast<long long>(p.rect.w) * p.rect.h;
  for (size_t i = 1; i < sizes.size(); ++i) {
    // Doubling one side doubles the area, so a single Add may leave the area as it was or double
    // it, but not quadruple it.
    const long long before = static_cast<long long>(sizes[i - 1].first) * sizes[i - 1].second;
    const long long after = static_cast<long long>(sizes[i].first) * sizes[i].second;
    EXPECT_TRUE(after == before || after == 2 * before) << "glyph " << i;
  }
  EXPECT_GT(area * 3, static_cast<long long>(atlas.width()) * atlas.height());
}

TEST(GlyphAtlas, ItsTextureIsWhiteWithTheCoverageAsAlphaAndFollowsGrowth) {
  Canvas canvas;
  GlyphAtlas atlas(canvas.renderer);
  // Draws the whole texture at its own size from the corner, so canvas and atlas coordinates
  // agree. Blending is off during the copy so that alpha and colour arrive unchanged, and the
  // flush runs the queued drawing before the surface is read.
  auto readBack = [&](int x, int y) {
    SDL_Texture* t = atlas.texture();
    EXPECT_NE(t, nullptr);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_Rect whole{0, 0, atlas.width(), atlas.height()};
    SDL_RenderCopy(canvas.renderer, t, nullptr, &whole);
    SDL_RenderFlush(canvas.renderer);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return canvas.At(x, y);
  };
  std::vector<Uint8> first = Coverage(10, 20, 7);
  SDL_Rect a;
  ASSERT_TRUE(atlas.Add(10, 20, first.data(), 10, a));
  // Index 12 in a 10-wide image is x = 2, y = 1: (7 + 2 + 3) | 1 = 13, so the pixel is 0x0DFFFFFF.
  EXPECT_EQ(readBack(a.x + 2, a.y + 1), (static_cast<Uint32>(Coverage(10, 20, 7)[12]) << 24) | 0xffffffu);

  // Enough tall glyphs to grow it: the texture is made again at the new size, the old glyph kept.
  const int before = atlas.width() * atlas.height();
  SDL_Rect last{};
  std::vector<Uint8> tall = Coverage(60, 100, 1);
  while (atlas.width() * atlas.height() == before) ASSERT_TRUE(atlas.Add(60, 100, tall.data(), 60, last));
  int w = 0, h = 0;
  SDL_QueryTexture(atlas.texture(), nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, atlas.width());
  EXPECT_EQ(h, atlas.height());
  EXPECT_EQ(readBack(a.x + 2, a.y + 1), (static_cast<Uint32>(first[12]) << 24) | 0xffffffu);
  EXPECT_EQ(readBack(last.x + 5, last.y + 2), (static_cast<Uint32>(tall[2 * 60 + 5]) << 24) | 0xffffffu);
  EXPECT_EQ(readBack(last.x + last.w, last.y) >> 24, 0u) << "the pixel of space beside a glyph stays clear";
}

TEST(GlyphAtlas, AGlyphLargerThanTheLargestAtlasIsRefused) {
  engine::testing::Harness h;
  Canvas canvas;
  GlyphAtlas atlas(canvas.renderer);
  // Two full rows, so the buffer matches the size passed to Add. The width equals kMaxSize
  // exactly, and that is already refused.
  std::vector<Uint8> c(static_cast<size_t>(GlyphAtlas::kMaxSize) * 2, 255);
  SDL_Rect r;
  h.ExpectLog(LogLevel::Error, "larger than the glyph atlas can grow");
  EXPECT_FALSE(atlas.Add(GlyphAtlas::kMaxSize, 2, c.data(), GlyphAtlas::kMaxSize, r));
  std::vector<Uint8> small = Coverage(8, 8, 3);
  EXPECT_TRUE(atlas.Add(8, 8, small.data(), 8, r)) << "the atlas still takes glyphs that fit";
}
