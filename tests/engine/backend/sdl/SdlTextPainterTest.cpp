#include "engine/backend/sdl/SdlTextPainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlPainter.h"

using namespace engine;

namespace {

constexpr int kWidth = 240, kHeight = 100;

// A software renderer drawing into a kWidth x kHeight surface cleared to a dark blue.
struct Canvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  Canvas() {
    SDL_SetRenderDrawColor(renderer, 20, 40, 90, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }
  ~Canvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  Uint32 At(int x, int y) const {
    x = std::clamp(x, 0, kWidth - 1);
    y = std::clamp(y, 0, kHeight - 1);
    Uint32 p;
    std::memcpy(&p, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
    return p;
  }
};

int ChannelGap(Uint32 a, Uint32 b) {
  int gap = 0;
  for (int shift = 0; shift < 24; shift += 8)
    gap = std::max(gap, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)));
  return gap;
}

DrawCommand Text(const char* text, float size, Color color) {
  DrawCommand c;
  c.kind = DrawKind::Text;
  c.space = DrawSpace::Screen;
  c.rect = {8, 8, 224, 84};
  c.text = text;
  c.fontSize = size;
  c.color = color;
  return c;
}

SDL_Color ToSdl(Color c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

struct Case {
  const char* what;
  std::vector<DrawCommand> texts;
  Affine2D place;                // local units (y up) to canvas pixels (y down)
  std::optional<SDL_Rect> clip;  // the renderer's clip rect while the texts are drawn
};

// Draws `c`'s texts by `path` into a fresh canvas.
void DrawCase(Canvas& canvas, const Case& c, SdlTextPainter::Path path) {
  SdlTextPainter painter(canvas.renderer, SdlPainter::kFontPath);
  if (c.clip) SDL_RenderSetClipRect(canvas.renderer, &*c.clip);
  for (const DrawCommand& text : c.texts) painter.Draw(text, c.place, ToSdl(text.color), path);
  SDL_RenderFlush(canvas.renderer);
}

// Screen y up to canvas y down, scaled by `s` about the bottom-left corner, then moved by (dx, dy).
Affine2D Place(float s = 1, float dx = 0, float dy = 0) { return {s, 0, 0, -s, dx, kHeight + dy}; }

}  // namespace

namespace {

// How far pixel `p` is from the blends of `background` with `colour` (0: a blend, whatever the
// glyph's coverage).
double OffTheBlend(Uint32 p, Uint32 background, SDL_Color colour) {
  const double fg[3] = {static_cast<double>(colour.r), static_cast<double>(colour.g), static_cast<double>(colour.b)};
  double d[3], bg[3], t = 0, norm = 0;
  for (int i = 0; i < 3; ++i) {
    d[i] = static_cast<double>((p >> (16 - 8 * i)) & 255);
    bg[i] = static_cast<double>((background >> (16 - 8 * i)) & 255);
    t += (d[i] - bg[i]) * (fg[i] - bg[i]);
    norm += (fg[i] - bg[i]) * (fg[i] - bg[i]);
  }
  t = std::clamp(t / norm, 0.0, 1.0);
  double off = 0;
  for (int i = 0; i < 3; ++i) off = std::max(off, std::fabs(d[i] - (bg[i] + t * (fg[i] - bg[i]))));
  return off;
}

}  // namespace

// A text placed by a translation and a scale is drawn as copies of its glyphs. Where it is not
// scaled, its pixels are those of its triangles but where a glyph's edge rounds to the next pixel;
// where it is, a glyph is copied at the size its face was rasterised for and the triangles
// resample it, so an edge may move by up to two pixels (a pixel rounded, a row or a column of a
// stroke dropped by the triangles). Either way each pixel inked by one and not the other is that
// near the edge of the triangles' ink, every inked pixel is a blend of the
// background with its own text's colour, the ink in all is about the same, and a clip holds.
TEST(SdlTextPainter, GlyphCopiesDrawWhatTheTrianglesDrawUpToRoundingAtGlyphEdges) {
  const Color yellow = Color::yellow(), red = Color(0.9f, 0.1f, 0.15f), faint = Color(1, 1, 1, 0.45f);
  const Case cases[] = {
      {"small", {Text("Coins 120, Level 3", 12, yellow)}, Place(), {}},
      {"medium", {Text("Start the run", 24, red)}, Place(), {}},
      {"large", {Text("Gemroad", 46, yellow)}, Place(), {}},
      {"translucent", {Text("Paused", 30, faint)}, Place(), {}},
      {"at a fraction of a pixel", {Text("Wave 2 of 5", 20, yellow)}, Place(1, 0.37f, -0.61f), {}},
      {"scaled up", {Text("x3 combo", 18, red)}, Place(1.37f, -3.2f, 0.4f), {}},
      {"scaled down", {Text("Settings and music", 28, yellow)}, Place(0.55f, 1.5f, 0), {}},
      {"stretched", {Text("Arena", 20, yellow)}, Affine2D{2.0f, 0, 0, -1.0f, 5, kHeight}, {}},
      {"clipped", {Text("Scrolling list entry", 26, yellow)}, Place(), SDL_Rect{30, 35, 120, 22}},
      {"Vietnamese", {Text("Tiếng Việt: Trận đấu ở đây", 22, yellow)}, Place(), {}},
      {"wrapped Vietnamese, scaled",
       {[] {
         DrawCommand c = Text("Nhấn vào ô để nối những viên ngọc cùng màu", 17, Color::white());
         c.wrap = true;
         c.rect.width = 130;
         return c;
       }()},
       Place(1.2f, 2, 0),
       {}},
      {"two colours in one frame",
       {Text("Gold 40", 22, yellow),
        [&] {
          DrawCommand c = Text("Gold 40", 22, red);
          c.rect.x += 60;
          c.rect.y -= 30;
          return c;
        }()},
       Place(),
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool scaled = c.place.a != 1 || c.place.d != -1;
    const int reach = scaled ? 2 : 1;  // how far a glyph's edge may move, in pixels
    Canvas copies, triangles, empty;
    DrawCase(copies, c, SdlTextPainter::Path::Fastest);
    DrawCase(triangles, c, SdlTextPainter::Path::Triangles);
    auto inked = [&](const Canvas& canvas, int x, int y) { return ChannelGap(canvas.At(x, y), empty.At(x, y)) > 24; };
    // The text whose colour `p` is the nearest blend of.
    auto tint = [&](Uint32 p, Uint32 background) {
      size_t best = 0;
      for (size_t i = 1; i < c.texts.size(); ++i)
        if (OffTheBlend(p, background, ToSdl(c.texts[i].color)) <
            OffTheBlend(p, background, ToSdl(c.texts[best].color)))
          best = i;
      return best;
    };
    long long inkCopies = 0, inkTriangles = 0;
    int exactlyOff = 0, offTheEdge = 0, offTheBlend = 0, otherTint = 0, outsideClip = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Uint32 a = copies.At(x, y), b = triangles.At(x, y), background = empty.At(x, y);
        inkCopies += ChannelGap(a, background);
        inkTriangles += ChannelGap(b, background);
        const SDL_Point p{x, y};
        if (c.clip && !SDL_PointInRect(&p, &*c.clip) && a != background) ++outsideClip;
        if (ChannelGap(a, b) > 2) {  // the copy's colour is the triangles' one pixel over, or the other way
          bool near = false;
          for (int dy = -1; dy <= 1 && !near; ++dy)
            for (int dx = -1; dx <= 1 && !near; ++dx)
              near = ChannelGap(a, triangles.At(x + dx, y + dy)) <= 2 || ChannelGap(b, copies.At(x + dx, y + dy)) <= 2;
          exactlyOff += !near;
        }
        if (inked(copies, x, y) != inked(triangles, x, y)) {
          bool edge = false;
          for (int dy = -reach; dy <= reach && !edge; ++dy)
            for (int dx = -reach; dx <= reach && !edge; ++dx)
              edge = inked(triangles, x + dx, y + dy) != inked(triangles, x, y);
          offTheEdge += !edge;
        }
        if (inked(copies, x, y)) {
          const size_t own = tint(a, background);
          offTheBlend += OffTheBlend(a, background, ToSdl(c.texts[own].color)) > 3;
          otherTint += inked(triangles, x, y) && tint(b, background) != own;
        }
      }
    EXPECT_GT(inkTriangles, 2000) << "the text is drawn";
    EXPECT_NEAR(static_cast<double>(inkCopies), static_cast<double>(inkTriangles),
                (scaled ? 0.15 : 0.02) * static_cast<double>(inkTriangles));
    if (!scaled) {
      EXPECT_EQ(exactlyOff, 0) << "pixels unlike any of the triangles' within a pixel";
    }
    EXPECT_EQ(offTheEdge, 0) << "ink where the triangles have none nearby, or none where they have";
    EXPECT_EQ(offTheBlend, 0) << "pixels of another colour";
    EXPECT_EQ(otherTint, 0) << "pixels of another text's colour";
    EXPECT_EQ(outsideClip, 0);
  }
}

// A turned or mirrored text is not drawn as copies: the fastest path draws its triangles.
TEST(SdlTextPainter, ATurnedOrMirroredTextKeepsItsTriangles) {
  const Affine2D upright = Place();
  const Case cases[] = {
      {"turned",
       {Text("Level up!", 24, Color::yellow())},
       upright * Affine2D::TRS({120, 50}, 12, {1, 1}) * Affine2D::Translation({-120, -50}),
       {}},
      {"mirrored", {Text("Level up!", 24, Color::yellow())}, upright * Affine2D::TRS({240, 0}, 0, {-1, 1}), {}},
      {"upside down", {Text("Level up!", 24, Color::yellow())}, upright * Affine2D::TRS({0, 100}, 0, {1, -1}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas fastest, triangles, empty;
    DrawCase(fastest, c, SdlTextPainter::Path::Fastest);
    DrawCase(triangles, c, SdlTextPainter::Path::Triangles);
    int drawn = 0, differing = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        drawn += triangles.At(x, y) != empty.At(x, y);
        differing += fastest.At(x, y) != triangles.At(x, y);
      }
    EXPECT_GT(drawn, 200);
    EXPECT_EQ(differing, 0);
  }
}

// The atlas keeps only the pixels a glyph inks; drawn, the glyph sits where the font puts it in
// its line-height box at the pen: pixel for pixel what the font renders there.
TEST(SdlTextPainter, AGlyphIsDrawnWhereTheFontPutsItInItsLineBox) {
  ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
  TTF_Font* font = TTF_OpenFont(SdlPainter::kFontPath, 30);
  ASSERT_NE(font, nullptr);
  const char32_t glyphs[] = {U'g', U'j', U'Ệ', U'ữ', U'.', U'W'};
  for (char32_t glyph : glyphs) {
    SCOPED_TRACE(static_cast<unsigned>(glyph));
    std::string text;  // the code point as UTF-8
    if (glyph < 0x80) {
      text = static_cast<char>(glyph);
    } else {
      text += static_cast<char>(0xE0 | (glyph >> 12));
      text += static_cast<char>(0x80 | ((glyph >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (glyph & 0x3F));
    }
    DrawCommand c = Text(text.c_str(), 30, Color(0.9f, 0.8f, 0.2f));
    c.align = {HAlign::Left, VAlign::Top};
    const SDL_Color colour = ToSdl(c.color);
    Canvas drawn, expected, empty;
    SdlTextPainter painter(drawn.renderer, SdlPainter::kFontPath);
    painter.Draw(c, Place(), colour);
    SDL_RenderFlush(drawn.renderer);

    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(glyph), {255, 255, 255, 255});
    ASSERT_NE(rendered, nullptr);
    SDL_Texture* box = SDL_CreateTextureFromSurface(expected.renderer, rendered);
    SDL_SetTextureBlendMode(box, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(box, colour.r, colour.g, colour.b);
    const SDL_Rect at{static_cast<int>(c.rect.x), kHeight - static_cast<int>(c.rect.yMax()), rendered->w, rendered->h};
    SDL_RenderCopy(expected.renderer, box, nullptr, &at);
    SDL_RenderFlush(expected.renderer);
    SDL_DestroyTexture(box);
    SDL_FreeSurface(rendered);

    int differing = 0, inked = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        differing += ChannelGap(drawn.At(x, y), expected.At(x, y)) > 2;
        inked += drawn.At(x, y) != empty.At(x, y);
      }
    EXPECT_GT(inked, 8);
    EXPECT_EQ(differing, 0);
  }
  TTF_CloseFont(font);
}
