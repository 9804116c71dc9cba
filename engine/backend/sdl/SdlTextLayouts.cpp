/*
 * Keeps the glyph quads of each text command under a key of everything that affects their
 * placement. Get looks the key up, runs Build on a miss and stamps the entry with the current
 * frame; EndFrame advances that frame count and drops entries whose stamp is too old.
 */
#include "engine/backend/sdl/SdlTextLayouts.h"

#include <algorithm>
#include <functional>

#include "engine/render/TextLayout.h"

namespace engine {

bool SdlTextLayouts::Key::operator==(const Key& o) const {
  return pixels == o.pixels && fontSize == o.fontSize && rect.x == o.rect.x && rect.y == o.rect.y &&
         rect.width == o.rect.width && rect.height == o.rect.height && align == o.align && wrap == o.wrap &&
         text == o.text;
}

size_t SdlTextLayouts::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<std::string>()(k.text);
  auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(std::hash<int>()(k.pixels));
  for (float f : {k.fontSize, k.rect.x, k.rect.y, k.rect.width, k.rect.height}) mix(std::hash<float>()(f));
  // Different alignments may pack to the same number. That costs only an extra comparison, as
  // operator== tells the keys apart.
  mix(static_cast<size_t>(k.align.horizontal) * 4 + static_cast<size_t>(k.align.vertical) * 2 + (k.wrap ? 1 : 0));
  return h;
}

const std::vector<SdlTextLayouts::Quad>& SdlTextLayouts::Get(const DrawCommand& c, int pixels, SdlFont::Face& face) {
  Key key{c.text, pixels, c.fontSize, c.rect, c.align, c.wrap};
  // References into an unordered_map survive later insertions, so the returned quads stay valid
  // until EndFrame erases their entry.
  auto [it, added] = layouts_.try_emplace(std::move(key));
  if (added) {
    Build(c, pixels, face, it->second.quads);
    ++built_;
  }
  it->second.lastFrame = frame_;
  return it->second.quads;
}

void SdlTextLayouts::EndFrame() {
  ++frame_;
  // Sweeps the map only every kKeepFrames frames, so an unused layout goes at an age of 121 to 240
  // frames. One last drawn in frame 119 goes at 240, one from frame 120 at 360.
  if (frame_ % kKeepFrames != 0) return;
  std::erase_if(layouts_, [this](const auto& entry) { return frame_ - entry.second.lastFrame > kKeepFrames; });
}

void SdlTextLayouts::Build(const DrawCommand& c, int pixels, SdlFont::Face& face, std::vector<Quad>& out) {
  // A fontSize of 2 at 32 pixels gives 0.0625. Beyond the clamp, 512 pixels count as 256.
  float k = c.fontSize / static_cast<float>(std::clamp(pixels, 4, 256));  // local units per face pixel
  std::u32string text = DecodeUtf8(c.text);
  auto advance = [&face](char32_t prev, char32_t ch) { return static_cast<float>(face.Advance(prev, ch)); };
  // Advances are in face pixels, so the wrapping width is divided by k to match.
  std::vector<TextLine> lines = BreakLines(text, c.wrap ? c.rect.width / k : 0, advance);

  const Rect& r = c.rect;
  float lineSkip = static_cast<float>(face.lineSkip()) * k;
  // The last line adds its height, not a full skip: three lines with skip 20, height 18 and k =
  // 0.5 take 2 * 10 + 9 = 29 units.
  float total = static_cast<float>(lines.size() - 1) * lineSkip + static_cast<float>(face.height()) * k;
  float top = c.align.vertical == VAlign::Top      ? r.yMax()
              : c.align.vertical == VAlign::Bottom ? r.y + total
                                                   : r.center().y + total * 0.5f;
  for (size_t i = 0; i < lines.size(); ++i) {
    const TextLine& line = lines[i];
    float lineTop = top - static_cast<float>(i) * lineSkip;
    float width = line.width * k;
    float x = c.align.horizontal == HAlign::Left    ? r.x
              : c.align.horizontal == HAlign::Right ? r.xMax() - width
                                                    : r.center().x - width * 0.5f;
    float pen = 0;
    char32_t prev = 0;
    for (size_t j = line.begin; j < line.end; ++j) {
      char32_t ch = text[j];
      const SdlFont::Glyph& g = face.Get(ch);
      // Leaves only the pair's adjustment: a pair advance of 9 for a glyph advancing 10 moves the
      // pen by -1 before drawing. The glyph's own advance follows below, even for one that is not
      // drawn.
      pen += static_cast<float>(face.Advance(prev, ch) - g.advance);  // kerning
      if (g.drawn) {
        const float x0 = x + (pen + static_cast<float>(g.left)) * k, y0 = lineTop - static_cast<float>(g.top) * k;
        out.push_back({x0, y0, x0 + static_cast<float>(g.cell.w) * k, y0 - static_cast<float>(g.cell.h) * k, g.cell});
      }
      pen += static_cast<float>(g.advance);
      prev = ch;
    }
  }
}

}  // namespace engine
