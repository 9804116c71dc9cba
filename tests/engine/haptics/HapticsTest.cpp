// Haptics: presets are recorded in order, forwarded to the backend, and named in content.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/haptics/Haptics.h"
#include "engine/testing/Harness.h"

namespace {

using engine::HapticPreset;
using engine::Haptics;
using engine::testing::Harness;

// Writes the presets it plays into a list owned by the test, and throws on Failure to stand for a
// device that breaks.
struct RecordingBackend : engine::HapticsBackend {
  // Not owned. The list has to outlive the backend, because Play writes through this pointer.
  std::vector<HapticPreset>* felt;
  explicit RecordingBackend(std::vector<HapticPreset>* f) : felt(f) {}
  void Play(HapticPreset preset) override {
    // Thrown before the push, so Failure never reaches felt.
    if (preset == HapticPreset::Failure) throw std::runtime_error("rumble device lost");
    felt->push_back(preset);
  }
};

// Follows two lists: played() holds every preset asked for, felt only those the backend accepted.
// An exception from the backend must not escape Play or stop later presets.
TEST(Haptics, RecordsEveryPresetAndForwardsToTheBackend) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Error, "haptics backend of engine: std::runtime_error: rumble device lost");
  Haptics& haptics = Haptics::Get();
  haptics.Play(HapticPreset::Selection);  // default backend: nothing felt, still recorded

  std::vector<HapticPreset> felt;
  // The backend is handed over to Haptics, while the list it fills stays in this test.
  haptics.SetBackend(std::make_unique<RecordingBackend>(&felt));
  haptics.Play(HapticPreset::LightImpact);
  haptics.Play(HapticPreset::Failure);  // the backend throws: logged, recorded, play goes on
  haptics.Play(HapticPreset::Success);

  // Four calls give four entries in call order, including the one before the backend was set and
  // the one that threw.
  EXPECT_EQ(haptics.played(), (std::vector<HapticPreset>{HapticPreset::Selection, HapticPreset::LightImpact,
                                                         HapticPreset::Failure, HapticPreset::Success}));
  EXPECT_EQ(felt, (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::Success}));
  EXPECT_EQ(h.errors("rumble device lost"), 1) << h.LogText();

  // Removes the backend that points at the local list before that list goes out of scope. Presets
  // are still recorded afterwards, as Rigid shows.
  haptics.SetBackend(nullptr);
  haptics.ClearPlayed();
  haptics.Play(HapticPreset::Rigid);
  EXPECT_EQ(haptics.played(), std::vector<HapticPreset>{HapticPreset::Rigid});
  // Still the two from before, so the removed backend received nothing more.
  EXPECT_EQ(felt.size(), 2u);
}

// Config assets name presets in JSON; the names are stable data.
struct PresetHolder {
  // Soft is the value left in place when a name cannot be read, which the unknown names below
  // check for.
  HapticPreset preset = HapticPreset::Soft;
  static void Describe(engine::Fields<PresetHolder> f) { f.Add("preset", &PresetHolder::preset); }
};

// Runs each name through a read and a write and expects the same JSON back. Renaming a preset
// would break content that already uses the old name, and this test would fail.
TEST(HapticPreset, ReadAndWrittenByName) {
  Harness h;
  h.ExpectLog(engine::LogLevel::Error, "HapticsConfig.json: /preset: unknown name");
  const std::vector<std::pair<HapticPreset, const char*>> names = {{HapticPreset::LightImpact, "LightImpact"},
                                                                   {HapticPreset::MediumImpact, "MediumImpact"},
                                                                   {HapticPreset::HeavyImpact, "HeavyImpact"},
                                                                   {HapticPreset::Selection, "Selection"},
                                                                   {HapticPreset::Success, "Success"},
                                                                   {HapticPreset::Warning, "Warning"},
                                                                   {HapticPreset::Failure, "Failure"},
                                                                   {HapticPreset::Soft, "Soft"},
                                                                   {HapticPreset::Rigid, "Rigid"}};
  const engine::FieldList& fields = engine::FieldList::Of<PresetHolder>();
  for (auto& [preset, name] : names) {
    // A fresh holder and context for each name, so neither a value nor an error count carries over
    // from the round before.
    PresetHolder holder;
    engine::ReadContext read("HapticsConfig.json");
    fields.Read(&holder, nlohmann::json{{"preset", name}}, read);
    EXPECT_EQ(holder.preset, preset) << name;
    EXPECT_EQ(read.errors(), 0) << name;

    engine::Json out;
    engine::WriteContext write;
    fields.Write(&holder, out, write);
    // Compares the whole object, so an extra key in the output would fail as well as a wrong name.
    EXPECT_EQ(out, (nlohmann::json{{"preset", name}}));
  }
  // Wrong case, a shortened name and the empty string: names must match in full, with no fallback
  // to a near one. Each gives one error and keeps the default.
  for (const char* unknown : {"lightImpact", "Light", ""}) {
    PresetHolder holder;
    engine::ReadContext read("HapticsConfig.json");
    fields.Read(&holder, nlohmann::json{{"preset", unknown}}, read);
    EXPECT_EQ(holder.preset, HapticPreset::Soft) << unknown;
    EXPECT_EQ(read.errors(), 1) << unknown;
  }
}

}  // namespace
