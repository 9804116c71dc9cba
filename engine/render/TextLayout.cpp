/*
 * Turns UTF-8 bytes into code points and splits those into measured lines. DecodeUtf8 comes first,
 * since the TextLine ranges index its output and not the bytes. BreakLines walks the text once,
 * adding up the caller's advances, and goes back to the last space when a character would not fit.
 */
#include "engine/render/TextLayout.h"

namespace engine {

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the count of continuation bytes, -1 if it can't lead. E2 82 AC has two,
    // and cp goes from 0x2 to 0x82 to 0x20AC.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((c >> 6) != 0x2)
        ok = false;
      else
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // ok is tested first, as extra may be -1 here and would index before kMin.
    if (ok && (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(U'\uFFFD');
      // Stepping one byte lets what follows a bad lead decode by itself: C3 41 gives U+FFFD, then
      // 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

std::vector<TextLine> BreakLines(const std::u32string& text, float maxWidth, const AdvanceFunction& advance) {
  std::vector<TextLine> lines;
  TextLine line;
  char32_t previous = 0;
  // The last space of the current line: where it breaks, and the line's width before it.
  size_t breakAt = std::u32string::npos;
  float widthAtBreak = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c == U'\n') {
      line.end = i;
      lines.push_back(line);
      line = {i + 1, i + 1, 0};
      previous = 0;
      breakAt = std::u32string::npos;
      continue;
    }
    float w = advance(previous, c);
    if (maxWidth > 0 && c != U' ' && line.width + w > maxWidth && breakAt != std::u32string::npos) {
      // With advances of 1 and maxWidth 5, "ab cde" breaks at 'e': {0, 2, 2} is stored and the new
      // line holds "cd", width 2, before 'e' is added.
      lines.push_back({line.begin, breakAt, widthAtBreak});
      // The new line starts after the space(s) and takes the characters since.
      size_t start = breakAt;
      while (start < i && text[start] == U' ') ++start;
      line = {start, start, 0};
      // Measured again from 0, because kerning against the dropped space no longer applies.
      previous = 0;
      for (size_t k = start; k < i; ++k) {
        line.width += advance(previous, text[k]);
        previous = text[k];
      }
      breakAt = std::u32string::npos;
      w = advance(previous, c);
    }
    // Only the first space of a run is a break point, so widthAtBreak leaves out the whole run.
    if (c == U' ' && (i == 0 || text[i - 1] != U' ')) {
      breakAt = i;
      widthAtBreak = line.width;
    }
    line.width += w;
    previous = c;
  }
  line.end = text.size();
  lines.push_back(line);
  return lines;
}

}  // namespace engine
