#include "engine/backend/sdl/SdlPainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/SdlDamage.h"
#include "engine/backend/sdl/SdlFills.h"
#include "engine/backend/sdl/SdlSpans.h"
#include "engine/backend/sdl/SdlTextLayouts.h"
#include "engine/render/Tessellate.h"

using namespace engine;

namespace {

// A software renderer drawing into a surface, 200 x 80 unless said.
struct Canvas {
  explicit Canvas(int w = 200, int h = 80)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  SDL_Surface* surface;
  SDL_Renderer* renderer;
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
  c.shape.kind = ShapeKind::Heart;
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

TEST(SdlShapeMasks, AMaskServesAShapeThatStaysPutOrOnlyMovesNeverOneWhoseFormChangesAndGoesOnceUnused) {
  Canvas canvas;
  SdlShapeMasks masks(canvas.renderer);
  const SDL_Color white{255, 255, 255, 255}, red{255, 0, 0, 255};
  auto fan = [&](float dx, float dy = 0, float grow = 0) {
    std::vector<SDL_Vertex> v;
    for (int i = 0; i < 4; ++i) {
      v.push_back({{10 + dx, 10 + dy}, white, {0, 0}});
      v.push_back({{30 + dx + grow + 5.0f * static_cast<float>(i), 12 + dy}, white, {0, 0}});
      v.push_back({{32 + dx + grow + 5.0f * static_cast<float>(i), 40 + dy}, white, {0, 0}});
    }
    return v;
  };
  SDL_Rect where;
  EXPECT_EQ(masks.Get(fan(0), white, where), nullptr) << "the first frame fills the triangles";
  masks.EndFrame();
  ASSERT_NE(masks.Get(fan(0), white, where), nullptr);
  EXPECT_EQ(where.x, 10);
  EXPECT_EQ(where.y, 10);
  EXPECT_EQ(masks.Get(fan(0), red, where), nullptr) << "another colour is another mask";
  masks.EndFrame();

  // The same shape scrolling by 0.3 pixels a frame: the mask, at the nearest whole pixel.
  for (int frame = 1; frame < 10; ++frame) {
    const float dx = 200.15f + 0.3f * static_cast<float>(frame), dy = 0.25f;
    SCOPED_TRACE(frame);
    ASSERT_NE(masks.Get(fan(dx, dy), white, where), nullptr);
    EXPECT_LE(std::fabs(static_cast<float>(where.x) - (10 + dx)), 0.5f);
    EXPECT_LE(std::fabs(static_cast<float>(where.y) - (10 + dy)), 0.5f);
    masks.EndFrame();
  }
  // One that grows every frame never gets one; the scrolling one's mask goes once it stops.
  for (int frame = 1; frame < 10; ++frame) {
    EXPECT_EQ(masks.Get(fan(0, 0, static_cast<float>(frame)), white, where), nullptr) << "frame " << frame;
    masks.EndFrame();
  }
  EXPECT_EQ(masks.masks(), 0u) << "masks went once their shapes were no longer drawn";

  for (int frame = 0; frame < 3; ++frame) {  // far beyond any pixel coordinate: always triangles
    EXPECT_EQ(masks.Get(fan(3e9f), white, where), nullptr);
    masks.EndFrame();
  }
}

namespace {

// Pixels covered by SDL's own triangle fill and by the runs, drawn opaque into two canvases; a
// pixel where they differ counts as off the rim unless SDL's coverage changes within a pixel of it.
struct Coverage {
  int covered = 0, differing = 0, offTheRim = 0;
};

Coverage CompareWithTriangles(const std::vector<SDL_Vertex>& triangles, const std::vector<SDL_Rect>& runs) {
  Canvas byTriangles, byRuns;
  SDL_SetRenderDrawBlendMode(byTriangles.renderer, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(byTriangles.renderer, nullptr, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
  SDL_RenderFlush(byTriangles.renderer);
  SDL_SetRenderDrawColor(byRuns.renderer, 255, 255, 255, 255);
  SDL_RenderFillRects(byRuns.renderer, runs.data(), static_cast<int>(runs.size()));
  SDL_RenderFlush(byRuns.renderer);
  const std::vector<Uint32> a = byTriangles.Pixels(), b = byRuns.Pixels();
  const int w = byTriangles.surface->w, h = byTriangles.surface->h;
  auto in = [&](const std::vector<Uint32>& p, int x, int y) {
    return (p[static_cast<size_t>(std::clamp(y, 0, h - 1) * w + std::clamp(x, 0, w - 1))] & 0xffffff) != 0;
  };
  Coverage c;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      c.covered += in(a, x, y);
      if (in(a, x, y) == in(b, x, y)) continue;
      ++c.differing;
      bool rim = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) rim = rim || in(a, x + dx, y + dy) != in(a, x, y);
      c.offTheRim += !rim;
    }
  return c;
}

std::vector<SDL_Vertex> Triangles(const std::vector<Vector2>& points) {
  std::vector<SDL_Vertex> v;
  for (Vector2 p : points) v.push_back({{p.x, p.y}, {255, 255, 255, 255}, {0, 0}});
  return v;
}

std::vector<SDL_FPoint> Points(const std::vector<Vector2>& outline) {
  std::vector<SDL_FPoint> out;
  for (Vector2 p : outline) out.push_back({p.x, p.y});
  return out;
}

}  // namespace

// Runs cover what SDL's triangle fill covers, up to a pixel along the edges (SDL rounds its
// vertices its own way), for a polygon's triangles, a convex outline and a rim.
TEST(SdlSpans, RunsCoverThePixelsTheTrianglesCover) {
  const SDL_Rect screen{0, 0, 200, 80};
  const SDL_Rect clipped{40, 20, 60, 30};
  Shape rounded;
  rounded.kind = ShapeKind::RoundedBox;
  rounded.cornerRadius = 9;
  Shape inner = rounded;
  inner.cornerRadius = 6;
  Shape circle;
  circle.kind = ShapeKind::Circle;
  Shape mountains;
  mountains.kind = ShapeKind::Polygon;
  mountains.vertices = {{-0.5f, -0.5f}, {0.5f, -0.5f},  {0.5f, 0.05f},  {0.28f, 0.42f}, {0.16f, 0},
                        {0.06f, 0.3f},  {-0.18f, 0.5f}, {-0.3f, 0.15f}, {-0.5f, 0.05f}};
  struct Case {
    const char* what;
    SDL_Rect bounds;
    std::vector<Vector2> triangles;  // SDL's fill of the same pixels
    std::function<const std::vector<SDL_Rect>&(SdlSpans&, const SDL_Rect&)> runs;
  };
  const Rect panel{20.3f, 10.6f, 120.5f, 55.2f}, ring{60.5f, 8.25f, 60, 60};
  std::vector<Vector2> panelFill, panelRim, circleFill, mountainFill;
  TessellateShapeFill(rounded, panel, 24, panelFill);
  Shape rimmed = rounded;
  rimmed.outlineWidth = 3;
  TessellateShapeOutline(rimmed, panel, 24, panelRim);
  TessellateShapeFill(circle, ring, 48, circleFill);
  TessellateShapeFill(mountains, {5.5f, 5.5f, 180, 60}, 24, mountainFill);
  const std::vector<SDL_FPoint> panelOutline = Points(ShapeOutline(rounded, panel.center(), panel.size(), 24)),
                                panelHole =
                                    Points(ShapeOutline(inner, panel.center(), panel.size() - Vector2{6, 6}, 24)),
                                circleOutline = Points(ShapeOutline(circle, ring.center(), ring.size(), 48));
  const Case cases[] = {
      {"a concave polygon's triangles", screen, mountainFill,
       [&](SdlSpans& s, const SDL_Rect& b) -> const std::vector<SDL_Rect>& {
         return s.Cover(Triangles(mountainFill), b);
       }},
      {"a rounded panel", screen, panelFill,
       [&](SdlSpans& s, const SDL_Rect& b) -> const std::vector<SDL_Rect>& { return s.Convex(panelOutline, b); }},
      {"a circle", screen, circleFill,
       [&](SdlSpans& s, const SDL_Rect& b) -> const std::vector<SDL_Rect>& { return s.Convex(circleOutline, b); }},
      {"a panel's rim", screen, panelRim,
       [&](SdlSpans& s, const SDL_Rect& b) -> const std::vector<SDL_Rect>& {
         return s.Band(panelOutline, panelHole, b);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SdlSpans spans;
    const Coverage coverage = CompareWithTriangles(Triangles(c.triangles), c.runs(spans, c.bounds));
    EXPECT_GT(coverage.covered, 300);
    EXPECT_EQ(coverage.offTheRim, 0) << coverage.differing << " of " << coverage.covered << " differ";
    for (const SDL_Rect& r : c.runs(spans, clipped)) {
      EXPECT_GE(r.x, clipped.x);
      EXPECT_GE(r.y, clipped.y);
      EXPECT_LE(r.x + r.w, clipped.x + clipped.w);
      EXPECT_LE(r.y + r.h, clipped.y + clipped.h);
    }
  }
}

// A translucent fill blends each pixel once, also where the triangles of a fan meet.
TEST(SdlSpans, RunsCoverEachPixelOnce) {
  Shape circle;
  circle.kind = ShapeKind::Circle;
  std::vector<Vector2> fan;
  TessellateShapeFill(circle, {20.5f, 4.5f, 70, 70}, 48, fan);
  SdlSpans spans;
  const std::vector<SDL_Rect> runs = spans.Cover(Triangles(fan), {0, 0, 200, 80});
  Canvas canvas;
  SDL_SetRenderDrawBlendMode(canvas.renderer, SDL_BLENDMODE_ADD);
  SDL_SetRenderDrawColor(canvas.renderer, 10, 10, 10, 255);
  SDL_RenderFillRects(canvas.renderer, runs.data(), static_cast<int>(runs.size()));
  SDL_RenderFlush(canvas.renderer);
  int covered = 0;
  for (Uint32 p : canvas.Pixels()) {
    if ((p & 0xff) == 0) continue;
    ++covered;
    ASSERT_EQ(p & 0xff, 10u) << "a pixel filled twice";
  }
  EXPECT_GT(covered, 3000);
}

namespace {

DrawCommand Box(Rect rect, Color color, ShapeKind kind = ShapeKind::Box) {
  DrawCommand c;
  c.kind = DrawKind::Shape;
  c.space = DrawSpace::Screen;
  c.rect = rect;
  c.shape.kind = kind;
  c.shape.cornerRadius = 6;
  c.color = color;
  return c;
}

// A screen of each kind of command: a world drawn through a camera (a ground, a sun, an image),
// then panels, a rim, a translucent veil, a line, a clipped label and a star over them.
std::vector<DrawCommand> Scene() {
  std::vector<DrawCommand> s;
  s.push_back(Box({-10, -4, 20, 3}, Color(0.3f, 0.6f, 0.2f)));
  s.back().space = DrawSpace::World;
  s.push_back(Box({3, 1, 3, 3}, Color(1, 0.8f, 0.2f, 0.8f), ShapeKind::Circle));
  s.back().space = DrawSpace::World;
  DrawCommand image;
  image.kind = DrawKind::Quad;
  image.space = DrawSpace::World;
  image.rect = {-6, -1, 3, 3};
  image.texture = GQ_TEST_DATA_DIR "/render/sprites/block.png";
  s.push_back(image);
  s.push_back(Box({20, 20, 80, 50}, Color(0.2f, 0.3f, 0.7f), ShapeKind::RoundedBox));
  s.back().shape.outlineWidth = 3;
  s.back().shape.outline = Color::white();
  s.push_back(Box({140, 90, 70, 50}, Color(0.8f, 0.2f, 0.3f), ShapeKind::Circle));
  s.push_back(Box({60, 40, 90, 60}, Color(0, 0, 0, 0.4f)));
  DrawCommand line;
  line.kind = DrawKind::Line;
  line.space = DrawSpace::Screen;
  line.points = {{10, 150}, {100, 120}, {200, 150}};
  line.width = 5;
  line.color = Color(0.9f, 0.9f, 0.1f, 0.7f);
  s.push_back(line);
  DrawCommand label = Label();
  label.rect = {30, 100, 150, 30};
  label.clipped = true;
  label.clip = {30, 100, 90, 30};
  s.push_back(label);
  s.push_back(Box({180, 10, 40, 40}, Color(1, 1, 1, 0.6f), ShapeKind::Star));
  return s;
}

DrawList ListOf(const std::vector<DrawCommand>& commands) {
  DrawList list;
  list.width = 240;
  list.height = 160;
  list.hasCamera = true;
  list.view = Affine2D{10, 0, 0, 10, 120, 80};  // 10 pixels a unit, the origin mid-screen
  list.viewport = {0, 40, 240, 120};
  list.background = Color(0.1f, 0.1f, 0.2f);
  for (const DrawCommand& c : commands) list.Add(c);
  list.Sort();
  return list;
}

std::vector<Uint32> Drawn(SdlPainter& painter, Canvas& canvas, const DrawList& list) {
  painter.Paint(list);
  SDL_RenderFlush(canvas.renderer);
  return canvas.Pixels();
}

}  // namespace

// A painter that redraws only what changed shows, after each change, exactly what a painter
// drawing the whole list shows, and draws again no more than the changed command's old and new
// places (here a small part of the screen).
TEST(SdlPainter, RedrawingOnlyWhatChangedShowsWhatDrawingEverythingShows) {
  struct Change {
    const char* what;
    std::function<void(std::vector<DrawCommand>&)> apply;
    bool small = true;    // the change touches a small part of the screen
    bool redraws = true;  // it changes pixels
  };
  const Change changes[] = {
      {"nothing", [](std::vector<DrawCommand>&) {}, true, false},
      {"a panel placed a fifth of a pixel further",
       [](std::vector<DrawCommand>& s) { s[3].transform = Affine2D{1, 0, 0, 1, 0.2f, -0.2f}; }, true, false},
      {"a panel moved", [](std::vector<DrawCommand>& s) { s[3].rect.x += 12; }},
      {"a circle moved by a third of a pixel", [](std::vector<DrawCommand>& s) { s[4].rect.y += 0.33f; }},
      {"a world circle moved", [](std::vector<DrawCommand>& s) { s[1].transform = Affine2D{1, 0, 0, 1, 0.6f, 0}; }},
      {"the veil recoloured", [](std::vector<DrawCommand>& s) { s[5].color = Color(0.5f, 0, 0, 0.5f); }},
      {"the rim recoloured", [](std::vector<DrawCommand>& s) { s[3].shape.outline = Color::red(); }},
      {"the image removed", [](std::vector<DrawCommand>& s) { s.erase(s.begin() + 2); }},
      {"the line removed", [](std::vector<DrawCommand>& s) { s.erase(s.begin() + 6); }},
      {"a translucent box added under the veil",
       [](std::vector<DrawCommand>& s) {
         s.insert(s.begin() + 5, Box({90, 50, 30, 30}, Color(0, 1, 0, 0.5f)));
       }},
      {"the veil and the circle swapped", [](std::vector<DrawCommand>& s) { std::swap(s[4], s[5]); }},
      {"the label's text changed", [](std::vector<DrawCommand>& s) { s[7].text = "Coins 99"; }},
      {"the label moved by fractions of a pixel",
       [](std::vector<DrawCommand>& s) { s[7].rect.x -= 0.6f, s[7].rect.y += 0.45f; }},
      {"the label's clip widened", [](std::vector<DrawCommand>& s) { s[7].clip.width = 150; }},
      {"the star turned", [](std::vector<DrawCommand>& s) { s[8].transform = Affine2D::Rotation(3); }, false},
      {"the camera moved", [](std::vector<DrawCommand>&) {}, false},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    std::vector<DrawCommand> scene = Scene();
    Canvas canvas(240, 160);
    SdlPainter painter(canvas.renderer, SdlPainter::Redraw::Changes);
    const DrawList before = ListOf(scene);
    const std::vector<Uint32> first = Drawn(painter, canvas, before);
    EXPECT_EQ(Drawn(painter, canvas, before), first);
    EXPECT_TRUE(painter.Paint(before).empty()) << "an unchanged list draws nothing";

    change.apply(scene);
    DrawList after = ListOf(scene);
    if (std::string_view(change.what) == "the camera moved") after.view.tx += 3;
    const std::vector<SDL_Rect> redrawn = painter.Paint(after);
    SDL_RenderFlush(canvas.renderer);
    const std::vector<Uint32> partial = canvas.Pixels();

    Canvas whole(240, 160);
    SdlPainter everything(whole.renderer);
    const std::vector<Uint32> expected = Drawn(everything, whole, after);
    EXPECT_EQ(Differing(partial, expected, 0), 0);
    long long area = 0;
    for (const SDL_Rect& r : redrawn) area += static_cast<long long>(r.w) * r.h;
    if (!change.redraws) {
      EXPECT_TRUE(redrawn.empty()) << "a placement is kept to whole pixels";
    } else {
      EXPECT_FALSE(redrawn.empty());
      EXPECT_NE(partial, first) << "the change is visible";
    }
    if (change.small) {
      EXPECT_LT(area, 240 * 160 / 4) << "drawn again: " << area << " pixels";
    }
  }
}

// The damage is kept in a few rectangles that never overlap (a translucent command redrawn in two
// of them would blend twice) and cover every place given.
TEST(SdlDamage, MergedRectanglesCoverEveryPlaceAndNeverOverlap) {
  struct Case {
    const char* what;
    std::vector<SDL_Rect> places;
  };
  std::vector<SDL_Rect> scattered, chain;
  for (int i = 0; i < 40; ++i) scattered.push_back({(i * 37) % 500, (i * 53) % 900, 10 + i % 7, 12});
  for (int i = 0; i < 12; ++i) chain.push_back({i * 9, i * 9, 10, 10});  // each overlaps the next
  const Case cases[] = {
      {"apart", {{0, 0, 10, 10}, {50, 50, 10, 10}}},
      {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}, {100, 0, 5, 5}}},
      {"a union overlapping a third", {{0, 0, 10, 10}, {20, 0, 10, 10}, {5, 5, 20, 2}}},
      {"a chain", chain},
      {"more than the limit", scattered},
      {"empty ones", {{0, 0, 0, 10}, {5, 5, 10, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<SDL_Rect> rects;
    for (const SDL_Rect& r : c.places) SdlDamage::Merge(rects, r);
    EXPECT_LE(rects.size(), static_cast<size_t>(SdlDamage::kMaxRects));
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(SDL_HasIntersection(&rects[i], &rects[j]));
    for (const SDL_Rect& r : c.places) {
      if (r.w <= 0 || r.h <= 0) continue;
      long long covered = 0;
      for (const SDL_Rect& m : rects) {
        SDL_Rect o;
        if (SDL_IntersectRect(&r, &m, &o)) covered += static_cast<long long>(o.w) * o.h;
      }
      EXPECT_EQ(covered, static_cast<long long>(r.w) * r.h) << r.x << "," << r.y;
    }
    if (std::string_view(c.what) == "empty ones") {
      EXPECT_TRUE(rects.empty());
    }
  }
}

// Runs filled straight into a surface get the very pixels SDL's software renderer gives them,
// opaque or blended, over pixels of every channel value, in both 32-bit formats, runs of every
// width (the four-pixel steps and what is left of a run).
TEST(SdlFills, FillsPixelsExactlyAsSdlsRendererDoes) {
  const SDL_Color colours[] = {{200, 100, 50, 255}, {200, 100, 50, 0}, {255, 255, 255, 1},
                               {10, 250, 128, 128}, {0, 0, 0, 191},    {255, 3, 77, 254}};
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    for (const SDL_Color& c : colours) {
      for (bool blend : {false, true}) {
        SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(format) << " colour " << int(c.r) << "," << int(c.g)
                                        << "," << int(c.b) << "," << int(c.a) << (blend ? " blended" : " replaced"));
        SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, format);
        SDL_Surface* byFills = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, format);
        ASSERT_TRUE(SdlFills::Supports(byFills));
        for (int i = 0; i < 64 * 32; ++i) {  // every channel value, alpha included
          const Uint32 p = static_cast<Uint32>(i * 2654435761u);
          static_cast<Uint32*>(bySdl->pixels)[i] = static_cast<Uint32*>(byFills->pixels)[i] = p;
        }
        std::vector<SDL_Rect> runs;
        for (int w = 1; w <= 13; ++w) runs.push_back({w * 2, w * 2, w, 2});
        runs.push_back({-5, 30, 80, 4});  // beyond the surface: cut to it
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl);
        SDL_SetRenderDrawBlendMode(renderer, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRects(renderer, runs.data(), static_cast<int>(runs.size()));
        SDL_RenderFlush(renderer);
        SdlFills::Fill(byFills, runs.data(), static_cast<int>(runs.size()), c, blend);
        int differing = 0;
        for (int i = 0; i < 64 * 32; ++i)
          differing += static_cast<Uint32*>(bySdl->pixels)[i] != static_cast<Uint32*>(byFills->pixels)[i];
        EXPECT_EQ(differing, 0);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(bySdl);
        SDL_FreeSurface(byFills);
      }
    }
  }
}

// What an opaque box drawn later covers whole is not drawn below it; what it leaves, or shows
// through a translucent colour, is.
TEST(SdlPainter, OnlyWhatAnOpaqueBoxCoversWholeIsLeftUndrawnBelowIt) {
  struct Case {
    const char* what;
    Rect box;
    Color color;
  };
  const Case cases[] = {
      {"an opaque box over the whole circle", {10, 10, 100, 60}, Color(0.2f, 0.4f, 0.9f)},
      {"an opaque box over half of it", {10, 10, 60, 60}, Color(0.2f, 0.4f, 0.9f)},
      {"a translucent box over it", {10, 10, 100, 60}, Color(0.2f, 0.4f, 0.9f, 0.9f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawList list;
    list.width = 200;
    list.height = 80;
    list.Add(Box({40, 20, 40, 40}, Color(1, 0, 0), ShapeKind::Circle));
    list.Add(Box(c.box, c.color));
    Canvas canvas;
    SdlPainter painter(canvas.renderer);
    painter.SetTarget(canvas.surface);
    painter.Paint(list);
    SDL_RenderFlush(canvas.renderer);
    const std::vector<Uint32> pixels = canvas.Pixels();
    // The circle's right side (x 75, y 40 up: row 39 down), and the box alone (x 20).
    const Uint32 circle = pixels[39 * 200 + 75], boxAlone = pixels[39 * 200 + 20];
    if (c.box.xMax() < 75)
      EXPECT_EQ(circle, 0xffff0000u) << "the part of the circle the box leaves is drawn";
    else if (c.color.a < 1)
      EXPECT_NE(circle, boxAlone) << "the circle shows through";
    else
      EXPECT_EQ(circle, boxAlone) << "the box's colour";
  }
}
