#pragma once
// engine::Random, engine::ShuffleRandom, engine::SeedSource — pseudo-random numbers;
// engine::WeightedIndex — a weighted pick driven by one fraction.
//
// Every generator here is xoshiro256** (Blackman and Vigna) whose 256-bit state is filled from a
// 64-bit seed by splitmix64. The mapping from raw bits to ints and floats is our own (no standard
// library distributions), so a seed gives the same sequence with every compiler and platform.
//
// Use from the game thread only: the generators are not synchronised (SeedSource is).
#include <cstdint>
#include <functional>

namespace engine {

// One xoshiro256** stream with the mappings shared by Random and ShuffleRandom.
class RandomEngine {
 public:
  explicit RandomEngine(uint64_t seed = 0) { Seed(seed); }

  // Restarts the stream: the same seed always gives the same sequence.
  void Seed(uint64_t seed);
  // 64 uniformly distributed bits.
  uint64_t NextBits();

  // Uniform int in [a, b); a >= b returns a. Unbiased (rejection sampling).
  int Range(int a, int b);
  // Uniform float between a and b, both ends included (a > b is allowed: the bounds swap).
  // A NaN or infinite bound logs an error and returns 0.
  float Range(float a, float b);
  // Fraction in [0, 1], both ends included.
  float Value();

  // The mappings Value() and Range(float, float) apply to one draw of 64 bits; public so their
  // end points can be checked without drawing 2^24 times. The top 24 bits k give k / (2^24 - 1):
  // all-zero bits give exactly 0 (or a), all-one bits exactly 1 (or b).
  static float FractionFromBits(uint64_t bits);
  static float RangeFromBits(uint64_t bits, float a, float b);

 private:
  uint64_t s_[4];
};

// The process-wide generator behind game code's random calls. Seeded from the clock at first use
// unless Seed ran before.
class Random {
 public:
  // Uniform int in [a, b): b is never drawn. a >= b returns a.
  static int Range(int a, int b);
  // Uniform float in [a, b], both ends included.
  static float Range(float a, float b);
  // Fraction in [0, 1], both ends included.
  static float Value();
  // Restarts the generator from a fixed seed (tests, replays).
  static void Seed(uint64_t seed);
};

// Where ShuffleRandom takes its seeds from. The default draws one seed per call from the clock
// plus a counter, so generators made in the same clock tick still differ. Tests install a fixed
// sequence with Set and restore the default with Reset. Thread-safe.
class SeedSource {
 public:
  // The next seed.
  static uint64_t Next();
  // Installs `source` as the seed source; an empty function restores the default.
  static void Set(std::function<uint64_t()> source);
  // Restores the clock-plus-counter default.
  static void Reset();
};

// A generator object of its own for shuffles, independent of Random's stream. Seeded at
// construction with one value from SeedSource::Next().
class ShuffleRandom {
 public:
  ShuffleRandom();

  // Uniform int in [0, INT_MAX).
  int Next();
  // Uniform int in [0, max); max == 0 returns 0. A negative max logs an error and returns 0.
  int Next(int max);
  // Uniform int in [min, max); min == max returns min. min > max logs an error and returns min.
  int Next(int min, int max);

 private:
  RandomEngine engine_;
};

// The weighted pick: adds weightOf(item) over `items` in order for the total, then walks them
// again and gives the index of the first item whose running weight sum is at least
// fraction x total (a threshold exactly on a running sum picks that item, so with fraction 0 the
// first item is picked even at weight 0). Gives -1 when no running sum reaches the threshold
// (no items, negative or NaN weights, a fraction above 1): the caller decides what then. Draws
// nothing itself: the fraction is usually one Random::Value().
template <class Items, class WeightOf>
int WeightedIndex(const Items& items, WeightOf weightOf, float fraction) {
  float total = 0;
  for (const auto& item : items) total += weightOf(item);
  const float threshold = total * fraction;
  float sum = 0;
  int index = 0;
  for (const auto& item : items) {
    sum += weightOf(item);
    if (threshold <= sum) return index;
    ++index;
  }
  return -1;
}

}  // namespace engine
