// Float-to-int conversions (ties to even, guards), tolerant comparison, and strict int parsing.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Numbers.h"

namespace {

// Checks number helpers with inputs and expected results, many of them at the edges of int and
// float. Integer results beyond the range stop at INT_MIN or INT_MAX instead of wrapping, while a
// failed parse is reported and leaves the output as it was. Table loops add the input to the
// failure message through SCOPED_TRACE, since the failing line alone would not tell which row
// broke.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct ConversionCase {
  float value;
  int round, truncate, floor, ceil;
};

// Each row gives one input and the result of all four conversions. For -2.5 the tie goes to the
// even -2, truncation and ceiling also give -2, and floor gives -3. Floats just below 2^31 are 128
// apart, hence 2147483520 as the last one that fits.
TEST(NumbersTest, ConversionsRoundTiesToEvenAndSaturate) {
  const ConversionCase cases[] = {
      // Ties go to the even neighbour, in both directions.
      {0.5f, 0, 0, 0, 1},
      {1.5f, 2, 1, 1, 2},
      {2.5f, 2, 2, 2, 3},
      {3.5f, 4, 3, 3, 4},
      {-0.5f, 0, 0, -1, 0},
      {-2.5f, -2, -2, -3, -2},
      {-3.5f, -4, -3, -4, -3},
      // Off ties, and truncation toward zero on both sides.
      {2.9f, 3, 2, 2, 3},
      {-2.9f, -3, -2, -3, -2},
      {-0.1f, 0, 0, -1, 0},
      // The edges of the int range: the largest float below 2^31 and -2^31 are exact.
      {2147483520.0f, 2147483520, 2147483520, 2147483520, 2147483520},
      {-2147483648.0f, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
      // Out of range and non-finite: saturate, NaN gives 0.
      {2147483648.0f, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {1e20f, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {-1e20f, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
      {kInf, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {-kInf, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
      {kNaN, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value);
    EXPECT_EQ(engine::RoundToInt(c.value), c.round);
    EXPECT_EQ(engine::TruncateToInt(c.value), c.truncate);
    EXPECT_EQ(engine::FloorToInt(c.value), c.floor);
    EXPECT_EQ(engine::CeilToInt(c.value), c.ceil);
  }
}

TEST(NumbersTest, LerpIsExactAtBothEndsAndClampsT) {
  // 1e7 + (0.1 - 1e7) * 1 is 0 in float arithmetic; the ends must still be exact.
  EXPECT_EQ(engine::Lerp(1e7f, 0.1f, 1.0f), 0.1f);
  EXPECT_EQ(engine::Lerp(1e7f, 0.1f, 0.0f), 1e7f);
  EXPECT_EQ(engine::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
  // Without clamping t, 7 would give 2 + 2 * 7 = 16, and -7 in the next line would give -12.
  EXPECT_EQ(engine::Lerp(2.0f, 4.0f, 7.0f), 4.0f);
  EXPECT_EQ(engine::Lerp(2.0f, 4.0f, -7.0f), 2.0f);
}

TEST(NumbersTest, ClampKeepsRangeAndPassesNaN) {
  EXPECT_EQ(engine::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
  EXPECT_EQ(engine::Clamp(-5, 0, 3), 0);
  EXPECT_EQ(engine::Clamp01(-kInf), 0.0f);
  EXPECT_EQ(engine::Clamp01(kInf), 1.0f);
  // NaN is unequal even to itself, so an equality check could not confirm that it came through.
  EXPECT_TRUE(std::isnan(engine::Clamp01(kNaN)));
}

TEST(NumbersTest, ApproximatelyIsRelative) {
  struct Case {
    float a, b;
    bool expected;
  };
  float tenTenths = 0.0f;  // 1.00000012 in float arithmetic
  for (int i = 0; i < 10; ++i) tenTenths += 0.1f;
  // The allowed gap grows with the values: 2 at 1e6 is 2e-6 of the value and too much, while 64 at
  // 1e9 is 6.4e-8 and passes. Equal infinities need care, since their difference is NaN.
  const Case cases[] = {
      {tenTenths, 1.0f, true},    {1.0f, std::nextafter(1.0f, 2.0f), true},
      {1e6f, 1e6f + 2.0f, false},  // two parts in a million
      {1e9f, 1e9f + 64.0f, true},  // relative, not absolute
      {0.0f, 1e-44f, true},        // a few smallest steps near zero
      {0.0f, 1e-30f, false},      {1.0f, -1.0f, false},
      {kInf, kInf, true},         {kInf, 1e38f, false},
      {kNaN, kNaN, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " ~ " << c.b);
    EXPECT_EQ(engine::Approximately(c.a, c.b), c.expected);
    // Swapping the arguments must not change the answer.
    EXPECT_EQ(engine::Approximately(c.b, c.a), c.expected);
  }
}

TEST(NumbersTest, IntegerSumsSaturateAtTheEndsOfTheRange) {
  struct Case {
    int a, b, sum, difference, product;
  };
  // The difference is a - b. INT_MIN times -1 is 2^31, one above INT_MAX, so it saturates. -5 -
  // INT_MIN is 2147483643, which fits and must come out exactly as INT_MAX - 4, although negating
  // INT_MIN by itself would overflow.
  const Case cases[] = {
      {2, 3, 5, -1, 6},
      {INT_MAX, 1, INT_MAX, INT_MAX - 1, INT_MAX},
      {INT_MAX, INT_MAX, INT_MAX, 0, INT_MAX},
      {INT_MIN, -1, INT_MIN, INT_MIN + 1, INT_MAX},
      {INT_MIN, 1, INT_MIN + 1, INT_MIN, INT_MIN},
      {-5, INT_MIN, INT_MIN, INT_MAX - 4, INT_MAX},
      {INT_MAX, -2, INT_MAX - 2, INT_MAX, INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
    EXPECT_EQ(engine::AddSaturated(c.a, c.b), c.sum);
    EXPECT_EQ(engine::SubtractSaturated(c.a, c.b), c.difference);
    EXPECT_EQ(engine::MultiplySaturated(c.a, c.b), c.product);
  }
}

TEST(NumbersTest, TryParseIntAcceptsOnlyWholeSignedDecimals) {
  struct Case {
    std::string text;
    bool ok;
    int value;
  };
  // Leading zeros do not count towards overflow, however many there are. The last row gives its
  // length explicitly so that the zero byte stays in the string; the parser must reject it, not
  // stop there.
  const Case cases[] = {
      {"0", true, 0},
      {"42", true, 42},
      {"+7", true, 7},
      {"-7", true, -7},
      {"007", true, 7},
      {"-0", true, 0},
      {"2147483647", true, INT_MAX},
      {"-2147483648", true, INT_MIN},
      {"000000000000002147483647", true, INT_MAX},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"+", false, 0},
      {"-", false, 0},
      {"+-1", false, 0},
      {" 1", false, 0},
      {"1 ", false, 0},
      {"1.0", false, 0},
      {"1e3", false, 0},
      {"0x10", false, 0},
      {"12a", false, 0},
      {std::string("1\0", 2), false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    // No row expects this value, so finding it afterwards shows that a failed parse wrote nothing,
    // not even 0.
    int out = 12345;
    EXPECT_EQ(engine::TryParseInt(c.text, out), c.ok);
    EXPECT_EQ(out, c.ok ? c.value : 12345) << "a failed parse must leave the output alone";
  }
}

}  // namespace
