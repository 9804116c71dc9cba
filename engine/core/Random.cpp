/*
 * Produces random numbers from a seeded 64-bit generator. RandomEngine holds the state: whole
 * numbers come from a full draw, fractions from its top 24 bits. Random forwards to one shared
 * engine, seeded from the clock on first use unless Seed was called before. ShuffleRandom has an
 * engine of its own, seeded from SeedSource, which a custom function can replace to make sequences
 * repeatable.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// splitmix64 (Steele, Lea, Flood): spreads a 64-bit seed over the generator state.
uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t ClockSeed() {
  auto wall = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  auto mono = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // The rotation moves the fast-changing low bits of one clock into the high half, so the two
  // clocks vary different bits.
  return wall ^ RotateLeft(mono, 32);
}

// Fractions use the top 24 bits of a draw: as many as a float's significand holds.
constexpr uint64_t kFractionMax = (1ull << 24) - 1;

}  // namespace

// ---- RandomEngine ----

void RandomEngine::Seed(uint64_t seed) {
  // SplitMix64 advances seed through its reference, so each word gets a different value and even a
  // seed of 0 leaves the state not all zero.
  for (uint64_t& word : s_) word = SplitMix64(seed);
}

// One xoshiro256** step. The result and t are taken from s_[1] before it changes, and the xors
// build on words already updated, so their order matters.
uint64_t RandomEngine::NextBits() {
  const uint64_t result = RotateLeft(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = RotateLeft(s_[3], 45);
  return result;
}

int RandomEngine::Range(int a, int b) {
  if (a >= b) return a;
  // Subtracting in 64 bits matters: from INT_MIN to INT_MAX the span is 2^32 - 1, too wide for an
  // int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
  // Draws below 2^64 mod span would make the low values one draw more likely: redraw them.
  const uint64_t threshold = (0 - span) % span;
  // In unsigned arithmetic 0 - span is 2^64 - span, so threshold equals 2^64 mod span. For a span
  // of 6 it is 4, and draws 0 to 3 are redrawn.
  uint64_t x = NextBits();
  while (x < threshold) x = NextBits();
  return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(x % span));
}

// The draw is taken before the bounds are checked, so a rejected call still advances the sequence.
float RandomEngine::Range(float a, float b) { return RangeFromBits(NextBits(), a, b); }

float RandomEngine::Value() { return FractionFromBits(NextBits()); }

float RandomEngine::FractionFromBits(uint64_t bits) {
  // The largest 24-bit value divided by itself is 1, so both 0 and 1 can come up.
  return static_cast<float>(bits >> 40) / static_cast<float>(kFractionMax);
}

float RandomEngine::RangeFromBits(uint64_t bits, float a, float b) {
  if (!std::isfinite(a) || !std::isfinite(b)) {
    Log::Error("Random.Range({}, {}): both bounds must be finite; returning 0", a, b);
    return 0.0f;
  }
  const uint64_t k = bits >> 40;
  // Both ends return the bound itself, free of rounding; b is included, unlike in the int
  // overload.
  if (k == 0) return a;
  if (k == kFractionMax) return b;
  // In double, b - a neither overflows nor loses the float bounds; the rounded result lies
  // between a and b because both are floats.
  const double t = static_cast<double>(k) / static_cast<double>(kFractionMax);
  return static_cast<float>(a + (static_cast<double>(b) - a) * t);
}

// ---- Random ----

namespace {

struct SharedGenerator {
  RandomEngine engine;
  bool seeded = false;
};

SharedGenerator& Shared() {
  static SharedGenerator shared;
  return shared;
}

RandomEngine& SharedEngine() {
  SharedGenerator& shared = Shared();
  // Seed reaches the state through Shared, not through this function, so the call doesn't recurse.
  if (!shared.seeded) Random::Seed(ClockSeed());
  return shared.engine;
}

}  // namespace

int Random::Range(int a, int b) { return SharedEngine().Range(a, b); }
float Random::Range(float a, float b) { return SharedEngine().Range(a, b); }
float Random::Value() { return SharedEngine().Value(); }

void Random::Seed(uint64_t seed) {
  SharedGenerator& shared = Shared();
  shared.engine.Seed(seed);
  shared.seeded = true;
}

// ---- SeedSource ----

namespace {

struct SeedSourceState {
  std::mutex mutex;
  std::function<uint64_t()> custom;
  uint64_t counter = 0;
};

SeedSourceState& SeedState() {
  static SeedSourceState state;
  return state;
}

}  // namespace

uint64_t SeedSource::Next() {
  SeedSourceState& s = SeedState();
  std::lock_guard lock(s.mutex);
  // Runs with the mutex held, so a custom source must not call SeedSource itself.
  if (s.custom) return s.custom();
  // The counter sets apart seeds requested within the same clock tick.
  return ClockSeed() + 0x9e3779b97f4a7c15ull * ++s.counter;
}

void SeedSource::Set(std::function<uint64_t()> source) {
  SeedSourceState& s = SeedState();
  std::lock_guard lock(s.mutex);
  s.custom = std::move(source);
}

void SeedSource::Reset() { Set(nullptr); }

// ---- ShuffleRandom ----

ShuffleRandom::ShuffleRandom() : engine_(SeedSource::Next()) {}

// The upper bound is exclusive, so INT_MAX itself never comes up.
int ShuffleRandom::Next() { return engine_.Range(0, INT_MAX); }

int ShuffleRandom::Next(int max) {
  if (max < 0) {
    Log::Error("ShuffleRandom.Next({}): max must not be negative; returning 0", max);
    return 0;
  }
  // A max of 0 is an empty range and gives 0 without using a draw.
  return engine_.Range(0, max);
}

int ShuffleRandom::Next(int min, int max) {
  if (min > max) {
    Log::Error("ShuffleRandom.Next({}, {}): min must not exceed max; returning min", min, max);
    return min;
  }
  return engine_.Range(min, max);
}

}  // namespace engine
