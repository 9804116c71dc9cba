#pragma once
// Text layout shared by backends: UTF-8 decoding and line breaking. Measuring glyphs is the
// backend's part (it owns the font); it passes the advance of each character.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The code points of `utf8`; malformed or truncated sequences become U+FFFD, one per bad byte.
std::u32string DecodeUtf8(std::string_view utf8);

// One laid-out line: the characters [begin, end) of the decoded text, and their total advance.
struct TextLine {
  std::size_t begin = 0, end = 0;
  float width = 0;
};

// How far the pen moves for `c` following `previous` (0 at the start of a line), kerning
// included.
using AdvanceFunction = std::function<float(char32_t previous, char32_t c)>;

// Splits `text` into lines. '\n' always ends a line (and is not part of it). With `maxWidth` > 0
// a line that would grow wider breaks after its last space (the space is dropped); a single word
// wider than the limit keeps its own line and overflows. Trailing spaces of a broken line do not
// count towards its width. An empty text gives one empty line.
std::vector<TextLine> BreakLines(const std::u32string& text, float maxWidth, const AdvanceFunction& advance);

}  // namespace engine
