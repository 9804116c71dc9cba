#include "engine/backend/sdl/SdlPainter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/backend/sdl/SdlTextLayouts.h"

using namespace engine;

namespace {

// A software renderer drawing into a 200 x 80 surface.
struct Canvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 80, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Canvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  std::vector<Uint32> Pixels() const {
    std::vector<Uint32> out(static_cast<size_t>(surface->w * surface->h));
    for (int y = 0; y < surface->h; ++y)
      std::memcpy(&out[static_cast<size_t>(y * surface->w)], static_cast<const Uint8*>(surface->pixels) + y * surface->pitch,
                  static_cast<size_t>(surface->w) * 4);
    return out;
  }
};

DrawCommand Label() {
  DrawCommand c;
  c.kind = DrawKind::Text;
  c.space = DrawSpace::Screen;
  c.rect = {10, 10, 180, 60};
  c.text = "Coins 120";
  c.fontSize = 24;
  c.color = Color::yellow();
  return c;
}

DrawList ListOf(const DrawCommand& c) {
  DrawList list;
  list.width = 200;
  list.height = 80;
  list.Add(c);
  return list;
}

// What a painter that never drew anything before draws for `c`.
std::vector<Uint32> Fresh(const DrawCommand& c) {
  Canvas canvas;
  SdlPainter painter(canvas.renderer);
  painter.Paint(ListOf(c));
  SDL_RenderFlush(canvas.renderer);
  return canvas.Pixels();
}

}  // namespace

// A painter keeps each text's layout between frames; whatever changes about a text shows on the
// next frame exactly as a painter drawing it for the first time shows it.
TEST(SdlPainter, ATextDrawnAgainAfterAChangeShowsTheChange) {
  struct Change {
    const char* what;
    std::function<void(DrawCommand&)> apply;
  };
  const Change changes[] = {
      {"its string", [](DrawCommand& c) { c.text = "Coins 121"; }},
      {"its colour", [](DrawCommand& c) { c.color = Color::red(); }},
      {"its font size", [](DrawCommand& c) { c.fontSize = 18; }},
      {"its rect", [](DrawCommand& c) { c.rect.x += 7; }},
      {"its alignment", [](DrawCommand& c) { c.align.horizontal = HAlign::Left; }},
      {"its wrapping in a narrow rect", [](DrawCommand& c) { c.rect.width = 60; }},
      {"its transform", [](DrawCommand& c) { c.transform = Affine2D{1, 0, 0, 1, 0, -12}; }},
  };
  Canvas canvas;
  SdlPainter painter(canvas.renderer);
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    DrawCommand c = Label();
    painter.Paint(ListOf(c));
    painter.Paint(ListOf(c));  // the layout now comes from the cache
    SDL_RenderFlush(canvas.renderer);
    const std::vector<Uint32> before = canvas.Pixels();
    EXPECT_EQ(before, Fresh(c));
    change.apply(c);
    painter.Paint(ListOf(c));
    SDL_RenderFlush(canvas.renderer);
    EXPECT_NE(canvas.Pixels(), before) << "the change is visible";
    EXPECT_EQ(canvas.Pixels(), Fresh(c));
  }
}

TEST(SdlTextLayouts, ATextIsLaidOutOnceWhileItStaysTheSameAndDroppedOnceNoLongerDrawn) {
  Canvas canvas;
  SdlFont font(canvas.renderer, SdlPainter::kFontPath);
  SdlFont::Face* face = font.GetFace(24);
  ASSERT_NE(face, nullptr);
  SdlTextLayouts layouts;
  DrawCommand c = Label();
  const size_t glyphs = layouts.Get(c, 24, *face).size();
  EXPECT_EQ(glyphs, 8u) << "one quad per visible glyph of \"Coins 120\"";
  c.color = Color::red();
  c.transform = Affine2D{2, 0, 0, 2, 5, 5};
  layouts.Get(c, 24, *face);
  EXPECT_EQ(layouts.built(), 1) << "colour and transform are applied when drawn";
  c.text = "Coins 1200";
  EXPECT_EQ(layouts.Get(c, 24, *face).size(), 9u);
  EXPECT_EQ(layouts.built(), 2);

  // Only the new string goes on being drawn: the old one's layout is dropped.
  for (int frame = 0; frame <= 2 * SdlTextLayouts::kKeepFrames; ++frame) {
    layouts.Get(c, 24, *face);
    layouts.EndFrame();
  }
  EXPECT_EQ(layouts.size(), 1u);
  EXPECT_EQ(layouts.built(), 2);
}
