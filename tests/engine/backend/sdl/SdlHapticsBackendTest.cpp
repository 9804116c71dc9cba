// Haptic presets as controller rumble.
#include "engine/backend/sdl/SdlHapticsBackend.h"

#include <gtest/gtest.h>

#include "engine/haptics/Haptics.h"
#include "engine/testing/Harness.h"

namespace {

using engine::HapticPreset;
using engine::SdlHapticsBackend;

// RumbleOf is called without an opened backend, so the mapping from preset to rumble is checked
// with no controller or SDL setup here.
TEST(SdlHaptics, EveryPresetRumblesAndImpactsGrowStronger) {
  for (auto preset :
       {HapticPreset::LightImpact, HapticPreset::MediumImpact, HapticPreset::HeavyImpact, HapticPreset::Selection,
        HapticPreset::Success, HapticPreset::Warning, HapticPreset::Failure, HapticPreset::Soft, HapticPreset::Rigid}) {
    auto r = SdlHapticsBackend::RumbleOf(preset);
    EXPECT_GT(r.durationMs, 0u);
    // The sum lets a preset drive just one of the two values; it fails when both are zero.
    EXPECT_GT(r.low + r.high, 0);
  }
  auto strength = [](HapticPreset p) {
    return SdlHapticsBackend::RumbleOf(p).low + SdlHapticsBackend::RumbleOf(p).high;
  };
  // Both comparisons are strict, so equal sums fail, and together they also put light below heavy.
  EXPECT_LT(strength(HapticPreset::LightImpact), strength(HapticPreset::MediumImpact));
  EXPECT_LT(strength(HapticPreset::MediumImpact), strength(HapticPreset::HeavyImpact));
}

TEST(SdlHaptics, WithoutAControllerPresetsAreRecordedOnly) {
  engine::testing::Harness h;
  auto backend = SdlHapticsBackend::Open();
  // Open must succeed even with no controller; a null result ends the test before it reaches
  // Haptics.
  ASSERT_NE(backend, nullptr) << h.LogText();
  engine::Haptics::Get().SetBackend(std::move(backend));
  engine::Haptics::Get().Play(HapticPreset::Success);
  // Haptics is shared, so a count of exactly one also needs its record to be empty before this
  // Play.
  EXPECT_EQ(engine::Haptics::Get().played().size(), 1u);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
