// FormatPattern: positional placeholders, escapes, and malformed patterns shown as written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/i18n/FormatPattern.h"
#include "engine/testing/Harness.h"
#include "tests/CaseName.h"

namespace {

using engine::FormatPattern;
using engine::LogLevel;
using engine::testing::Harness;

// A pattern, its arguments, the text they must give and whether the pattern should cause a
// warning.
struct PatternCase {
  const char* pattern;
  std::vector<std::string> args;
  const char* expected;
  bool malformed;
};

class FormatPatternCases : public ::testing::TestWithParam<PatternCase> {};

// A malformed pattern never fails outright: valid placeholders are filled, the faulty part is
// shown as written, and one warning is logged.
TEST_P(FormatPatternCases, FillsWhatItCanAndShowsTheRest) {
  Harness h;
  // Set for every row, including those that log nothing. The count below decides whether the
  // warning was due.
  h.ExpectLog(engine::LogLevel::Warning, "FormatPattern: malformed pattern");
  const PatternCase& c = GetParam();
  EXPECT_EQ(engine::FormatPatternWith(c.pattern, c.args), c.expected);
  // The once-per-pattern memory is per process; each pattern of the table is seen here first.
  EXPECT_EQ(h.CountLog(LogLevel::Warning, "malformed pattern"), c.malformed ? 1 : 0) << h.LogText();
}

// Doubled braces give a single one, so {{0}} is literal text. Indexes are read as numbers: {00} is
// argument 0 and {10} is argument 10, giving ak. Anything else in braces, an index without an
// argument, a lone brace or a number too large to hold counts as malformed.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatPatternCases,
    ::testing::Values(PatternCase{"{0} days", {"3"}, "3 days", false}, PatternCase{"{0} ngày", {"3"}, "3 ngày", false},
                      PatternCase{"{1} of {0}, {1}!", {"2", "x"}, "x of 2, x!", false},
                      PatternCase{"no placeholders", {"1"}, "no placeholders", false}, PatternCase{"", {}, "", false},
                      PatternCase{"{{0}} is {0}", {"7"}, "{0} is 7", false},
                      PatternCase{"{00}{10}", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}, "ak", false},
                      PatternCase{"{0} of {5}", {"3"}, "3 of {5}", true},
                      PatternCase{"{0} without args", {}, "{0} without args", true},
                      PatternCase{"{x} {0}", {"3"}, "{x} 3", true},
                      PatternCase{"{0:N2}|{ 0}|{}", {"3"}, "{0:N2}|{ 0}|{}", true},
                      PatternCase{"open {0", {"3"}, "open {0", true}, PatternCase{"{a{0}", {"3"}, "{a3", true},
                      PatternCase{"close 0} {0}", {"3"}, "close 0} 3", true}, PatternCase{"{0}}", {"3"}, "3}", true},
                      PatternCase{"{99999999999}", {"3"}, "{99999999999}", true},
                      PatternCase{"{-1}", {"3"}, "{-1}", true}),
    [](const auto& test) {
      // The index keeps names unique even where the words taken from two patterns come out the
      // same.
      return "Pattern" + std::to_string(test.index) + "_" + testnames::Words(test.param.pattern);
    });

// Integers, a negative long, a float, a std::string and a literal in one call.
TEST(FormatPattern, WritesArgumentsOfEachKind) {
  std::string name = "Mira";
  EXPECT_EQ(FormatPattern("{0} {1} {2} {3} {4}", 3, -12L, 1.5f, name, "days"), "3 -12 1.5 Mira days");
  // Written as the shortest text for a float. Widening it to double first could show
  // 0.10000000149.
  EXPECT_EQ(FormatPattern("{0}", 0.1f), "0.1");
}

// The pattern text is the key for the warning: repeating it stays quiet, while a different pattern
// warns again.
TEST(FormatPattern, MalformedPatternWarnsOncePerPattern) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Warning, "FormatPattern: malformed pattern \"{0} of {1}");
  // Three calls with one pattern give the same text each time but a single warning.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(FormatPattern("{0} of {1} days", 4), "4 of {1} days");
  EXPECT_EQ(FormatPattern("{0} of {1} weeks", 4), "4 of {1} weeks");
  EXPECT_EQ(h.CountLog(LogLevel::Warning, "\"{0} of {1} days\""), 1) << h.LogText();
  // The offset counts from 0: in "{0} of {1}" the second brace opens at 7. Both patterns share
  // that start, so the days and weeks warnings make 2.
  EXPECT_EQ(h.CountLog(LogLevel::Warning, "'{1}' at 7 has no argument"), 2) << h.LogText();
}

}  // namespace
