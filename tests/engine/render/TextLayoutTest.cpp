#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Every character one unit wide: widths count characters.
float Unit(char32_t, char32_t) { return 1; }

std::vector<std::u32string> Lines(const std::u32string& text, float width) {
  std::vector<std::u32string> out;
  for (const TextLine& l : BreakLines(text, width, Unit)) out.push_back(text.substr(l.begin, l.end - l.begin));
  return out;
}

}  // namespace

TEST(TextLayout, BreaksAtSpacesToFitAndAtNewlines) {
  struct Case {
    const char32_t* text;
    float width;
    std::vector<std::u32string> lines;
  };
  const Case cases[] = {
      {U"", 0, {U""}},
      {U"one two three", 0, {U"one two three"}},  // no limit
      {U"one two three", 7, {U"one two", U"three"}},
      {U"one two three", 3, {U"one", U"two", U"three"}},  // "three" overflows alone
      {U"one  two", 4, {U"one", U"two"}},                 // the run of spaces goes
      {U"a\nb c", 0, {U"a", U"b c"}},
      {U"a\n\nb", 10, {U"a", U"", U"b"}},
      {U"longword x", 4, {U"longword", U"x"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << "width " << c.width;

  // A broken line's width leaves out the space it broke at.
  auto lines = BreakLines(U"ab cd", 3, Unit);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].width, 2);
  EXPECT_EQ(lines[1].width, 2);
}

TEST(TextLayout, DecodesUtf8AndReplacesMalformedBytes) {
  EXPECT_EQ(DecodeUtf8("Tiếng Việt"), U"Tiếng Việt");
  EXPECT_EQ(DecodeUtf8("\xF0\x9F\x92\x8E"), U"\U0001F48E");  // four bytes
  EXPECT_EQ(DecodeUtf8("a\xFF"
                       "b"),
            U"a\uFFFDb");                                        // not a lead byte
  EXPECT_EQ(DecodeUtf8("a\xE1\xBA"), U"a\uFFFD\uFFFD");          // truncated
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");            // overlong '/'
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
}
