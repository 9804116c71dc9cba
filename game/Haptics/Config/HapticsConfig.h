#pragma once
// Game::HapticsConfig — the haptic preset of each moment that is felt; callers read the field of
// their event from HapticsManager::instance->hapticsConfig and pass it to PlayHaptics.
//
//   {"type": "HapticsConfig", "name": "HapticsConfig", "levelFailHaptic": "Failure", ...}
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "engine/haptics/HapticPreset.h"

namespace Game {

class HapticsConfig : public engine::Asset {
 public:
  engine::HapticPreset levelFailHaptic = engine::HapticPreset::Failure;        // a level or arena wave is lost
  engine::HapticPreset levelCompleteHaptic = engine::HapticPreset::Success;    // a level or arena wave is won
  engine::HapticPreset buttonClickHaptic = engine::HapticPreset::LightImpact;  // a ButtonHaptics button is clicked
  engine::HapticPreset gemPickUpHaptic = engine::HapticPreset::Selection;      // a gem joins the link
  engine::HapticPreset gemPutDownHaptic = engine::HapticPreset::Soft;          // a gem leaves the link
  engine::HapticPreset damagedHaptic = engine::HapticPreset::HeavyImpact;      // health set to its old value or lower
  engine::HapticPreset coinsCollectedHaptic = engine::HapticPreset::LightImpact;  // each step of a coin count-up
  engine::HapticPreset expCollectedHaptic = engine::HapticPreset::MediumImpact;   // experience after a won fight
  engine::HapticPreset heroUpgradeHaptic = engine::HapticPreset::Success;         // level-up or evolution upgrade

  static void Describe(engine::Fields<HapticsConfig> f);
};

}  // namespace Game
