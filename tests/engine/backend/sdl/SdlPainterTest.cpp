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
      std::memcpy(&out[static_cast<size_t>(y * surface->w)],
                  static_cast<const Uint8*>(surface->pixels) + y * surface->pitch, static_cast<size_t>(surface->w) * 4);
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

namespace {

DrawCommand Panel(Color color, Vector2 at) {
  DrawCommand c;
  c.kind = DrawKind::Shape;
  c.space = DrawSpace::Screen;
  c.rect = {at.x, at.y, 90, 40};
  c.shape.kind = ShapeKind::RoundedBox;
  c.shape.cornerRadius = 12;
  c.shape.outlineWidth = 3;
  c.shape.outline = Color::white();
  c.color = color;
  return c;
}

// Pixels of `a` and `b` that differ by more than `tolerance` in a channel.
int Differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b, int tolerance) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i)
    for (int shift = 0; shift < 24; shift += 8)
      if (std::abs(static_cast<int>((a[i] >> shift) & 255) - static_cast<int>((b[i] >> shift) & 255)) > tolerance) {
        ++n;
        break;
      }
  return n;
}

}  // namespace

// A panel that stays put is drawn from its mask from its second frame on: in its place and its
// colours, opaque or translucent, as when its triangles were filled (the rim may differ by a
// pixel here and there where a triangle edge crosses a pixel's centre).
TEST(SdlPainter, AShapeThatStaysPutIsDrawnFromItsMaskInItsPlaceAndColours) {
  const DrawCommand panels[] = {Panel(Color(0.2f, 0.6f, 0.3f), {20, 20}),
                                Panel(Color(0.9f, 0.1f, 0.1f, 0.5f), {60.25f, 30.5f})};
  for (const DrawCommand& panel : panels) {
    SCOPED_TRACE(panel.color.a < 1 ? "translucent" : "opaque");
    DrawList list;
    list.width = 200;
    list.height = 80;
    DrawCommand back;
    back.kind = DrawKind::Shape;
    back.space = DrawSpace::Screen;
    back.rect = {0, 0, 200, 80};
    back.color = Color(0.1f, 0.2f, 0.5f);
    list.Add(back);
    list.Add(panel);
    Canvas canvas;
    SdlPainter painter(canvas.renderer);
    painter.Paint(list);  // its triangles
    SDL_RenderFlush(canvas.renderer);
    const std::vector<Uint32> filled = canvas.Pixels();
    for (int frame = 0; frame < 3; ++frame) painter.Paint(list);  // its mask
    SDL_RenderFlush(canvas.renderer);
    const std::vector<Uint32> masked = canvas.Pixels();
    EXPECT_LE(Differing(filled, masked, 2), 12) << "only a few rim pixels may differ";
    EXPECT_EQ(Differing(filled, masked, 160), Differing(filled, masked, 2)) << "no pixel is of another colour";
  }
}

TEST(SdlShapeMasks, AMaskIsMadeForAShapeDrawnTwiceInARowNeverForOneThatMovesAndDroppedOnceUnused) {
  Canvas canvas;
  SdlShapeMasks masks(canvas.renderer);
  auto fan = [](float dx) {
    std::vector<SDL_Vertex> v;
    for (int i = 0; i < 4; ++i) {
      v.push_back({{10 + dx, 10}, {255, 255, 255, 255}, {0, 0}});
      v.push_back({{30 + dx + 5.0f * static_cast<float>(i), 12}, {255, 255, 255, 255}, {0, 0}});
      v.push_back({{32 + dx + 5.0f * static_cast<float>(i), 40}, {255, 255, 255, 255}, {0, 0}});
    }
    return v;
  };
  SDL_Rect where;
  EXPECT_EQ(masks.Get(fan(0), where), nullptr) << "the first frame fills the triangles";
  masks.EndFrame();
  ASSERT_NE(masks.Get(fan(0), where), nullptr);
  EXPECT_EQ(where.x, 10);
  EXPECT_EQ(where.y, 10);
  EXPECT_NE(masks.Get(fan(50), where), nullptr) << "the same shape 50 pixels on in the same frame uses a mask too";
  EXPECT_EQ(where.x, 60);
  masks.EndFrame();

  for (int frame = 1; frame < 10; ++frame) {  // a shape moving by 0.3 pixels a frame
    EXPECT_EQ(masks.Get(fan(200.15f + 0.3f * static_cast<float>(frame)), where), nullptr) << "frame " << frame;
    masks.EndFrame();
  }
  EXPECT_EQ(masks.masks(), 0u) << "the still shape's mask went once it was no longer drawn";

  for (int frame = 0; frame < 3; ++frame) {  // far beyond any pixel coordinate: always triangles
    EXPECT_EQ(masks.Get(fan(3e9f), where), nullptr);
    masks.EndFrame();
  }
}
