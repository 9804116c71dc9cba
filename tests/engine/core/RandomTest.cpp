// Random's bounds and fixed sequences, ShuffleRandom seeded through an injected SeedSource, and the
// weighted pick.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Random;
using engine::RandomEngine;
using engine::SeedSource;
using engine::ShuffleRandom;

TEST(RandomTest, IntRangeStaysInHalfOpenRangeAndCoversIt) {
  struct Case {
    int a, b;
  };
  const Case cases[] = {{0, 3}, {-2, 2}, {0, 1}, {-1, 0}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 4}};
  Random::Seed(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Range(" << c.a << ", " << c.b << ")");
    const int draws = 20000;
    std::map<int, int> seen;
    for (int i = 0; i < draws; ++i) {
      const int v = Random::Range(c.a, c.b);
      ASSERT_GE(v, c.a);
      ASSERT_LT(v, c.b) << "the upper bound is never drawn";
      ++seen[v];
    }
    const long long span = static_cast<long long>(c.b) - c.a;
    ASSERT_EQ(static_cast<long long>(seen.size()), span) << "every value in the range is drawn";
    for (auto& [value, count] : seen) EXPECT_NEAR(count, draws / span, draws / span / 10) << "value " << value;
  }
}

TEST(RandomTest, IntRangeEmptyOrReversedReturnsLowerArgument) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 3), 5);
  EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomTest, FullIntRangeStaysInBounds) {
  Random::Seed(11);
  bool negative = false, positive = false;
  for (int i = 0; i < 1000; ++i) {
    const int v = Random::Range(INT_MIN, INT_MAX);
    ASSERT_NE(v, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

// Both ends of the float range have a chance of 2^-24 per draw, too rare to sample: check the
// mapping at the extreme draws instead, then that sampled values never leave the range.
TEST(RandomTest, FloatMappingReachesBothEndsExactly) {
  EXPECT_EQ(RandomEngine::FractionFromBits(0), 0.0f);
  EXPECT_EQ(RandomEngine::FractionFromBits(UINT64_MAX), 1.0f);
  EXPECT_GT(RandomEngine::FractionFromBits(1ull << 40), 0.0f);
  EXPECT_LT(RandomEngine::FractionFromBits(UINT64_MAX - (1ull << 40)), 1.0f);

  struct Case {
    float a, b;
  };
  const Case cases[] = {{0.0f, 1.0f},        {-3.0f, 5.0f}, {5.0f, -3.0f},
                        {-FLT_MAX, FLT_MAX}, {1e7f, 0.1f},  {0.3f, std::nextafter(0.3f, 1.0f)}};
  Random::Seed(3);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Range(" << c.a << ", " << c.b << ")");
    EXPECT_EQ(RandomEngine::RangeFromBits(0, c.a, c.b), c.a);
    EXPECT_EQ(RandomEngine::RangeFromBits(UINT64_MAX, c.a, c.b), c.b);
    const float lo = std::fmin(c.a, c.b), hi = std::fmax(c.a, c.b);
    for (int i = 0; i < 5000; ++i) {
      const float v = Random::Range(c.a, c.b);
      ASSERT_TRUE(v >= lo && v <= hi) << v;
    }
  }
  for (int i = 0; i < 5000; ++i) {
    const float v = Random::Value();
    ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << v;
  }
}

TEST(RandomTest, NonFiniteFloatBoundIsRefusedWithAnError) {
  engine::testing::Harness h;
  h.ExpectLog(engine::LogLevel::Error, "both bounds must be finite");
  EXPECT_EQ(Random::Range(0.0f, std::numeric_limits<float>::infinity()), 0.0f);
  EXPECT_EQ(Random::Range(std::numeric_limits<float>::quiet_NaN(), 1.0f), 0.0f);
  EXPECT_EQ(h.errors("Random.Range"), 2);
}

// The generator and its mappings are ours, so these numbers hold on every platform; a change
// here breaks recorded seeds.
TEST(RandomTest, SeedGivesTheSameSequenceEverywhere) {
  Random::Seed(42);
  std::vector<int> ints;
  for (int i = 0; i < 8; ++i) ints.push_back(Random::Range(0, 1000));
  EXPECT_EQ(ints, (std::vector<int>{742, 102, 9, 193, 476, 584, 754, 407}));
  EXPECT_EQ(Random::Range(-1.0f, 1.0f), 0.522748828f);
  EXPECT_EQ(Random::Range(-1.0f, 1.0f), 0.16669865f);

  Random::Seed(42);
  EXPECT_EQ(Random::Range(0, 1000), 742) << "reseeding restarts the sequence";
}

// The pick is a threshold on running sums: each boundary belongs to the item whose sum reaches
// it, and a threshold no sum reaches gives -1 for the caller's own fallback.
TEST(RandomTest, WeightedIndexPicksTheFirstRunningSumAtTheThreshold) {
  struct Case {
    std::vector<float> weights;
    float fraction;
    int expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {{1, 1, 1}, 0.0f, 0}, {{1, 1, 1}, 0.5f, 1}, {{1, 1, 1}, 1.0f, 2}, {{1, 1, 2}, 0.5f, 1}, {{1, 1, 2}, 0.51f, 2},
      {{0, 2}, 0.0f, 0},    {{0, 2}, 0.01f, 1},   {{3, 0, 0}, 1.0f, 0}, {{2, 0, 2}, 0.5f, 0}, {{}, 0.5f, -1},
      {{-1}, 0.5f, -1},     {{1, 1}, 1.5f, -1},   {{nan, 1}, 0.5f, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "fraction " << c.fraction << ", " << c.weights.size() << " weights");
    EXPECT_EQ(engine::WeightedIndex(
                  c.weights, [](float w) { return w; }, c.fraction),
              c.expected);
  }
}

class ShuffleRandomTest : public testing::Test {
 protected:
  void TearDown() override { SeedSource::Reset(); }

  static std::vector<int> Draw(ShuffleRandom& g, int n = 16) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(g.Next(1000));
    return out;
  }
};

TEST_F(ShuffleRandomTest, InjectedSeedsGiveReproducibleIndependentSequences) {
  std::vector<uint64_t> seeds{7, 8, 7};
  size_t next = 0;
  SeedSource::Set([&] { return seeds[next++]; });
  ShuffleRandom first, second, third;
  EXPECT_EQ(next, 3u) << "one seed per generator";

  const std::vector<int> a = Draw(first);
  Random::Seed(1);
  Random::Range(0, 10);  // the shared generator's stream does not touch a shuffle generator's
  EXPECT_EQ(Draw(third), a);
  EXPECT_NE(Draw(second), a);
}

TEST_F(ShuffleRandomTest, DefaultSourceGivesEachGeneratorItsOwnSeed) {
  // Generators made back to back, in the same clock tick, still differ thanks to the counter.
  ShuffleRandom a, b;
  EXPECT_NE(Draw(a), Draw(b));
}

TEST_F(ShuffleRandomTest, BoundsAndMisuse) {
  engine::testing::Harness h;
  h.ExpectLog(engine::LogLevel::Error, "ShuffleRandom.Next(-1): max must not be negative");
  h.ExpectLog(engine::LogLevel::Error, "ShuffleRandom.Next(5, 3): min must not exceed max");
  ShuffleRandom g;
  for (int i = 0; i < 2000; ++i) {
    ASSERT_GE(g.Next(), 0);
    const int below = g.Next(10);
    ASSERT_TRUE(below >= 0 && below < 10) << below;
    const int between = g.Next(-3, 3);
    ASSERT_TRUE(between >= -3 && between < 3) << between;
  }
  EXPECT_EQ(g.Next(0), 0);
  EXPECT_EQ(g.Next(4, 4), 4);
  EXPECT_EQ(h.errors(), 0);

  EXPECT_EQ(g.Next(-1), 0);
  EXPECT_EQ(g.Next(5, 3), 5);
  EXPECT_EQ(h.errors("ShuffleRandom.Next"), 2);
}

}  // namespace
