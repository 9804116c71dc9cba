#pragma once
// engine::HapticPreset — the named vibration patterns a game can ask for.
//
// Content names a preset by its enumerator name ("LightImpact", "MediumImpact", "HeavyImpact",
// "Selection", "Success", "Warning", "Failure", "Soft", "Rigid"): a field of this type reads and
// writes those names (engine/data/EnumNames.h), and
// `engine::EnumTraits<engine::HapticPreset>::Names()` gives the table to code and logs.
#include "engine/data/EnumNames.h"

namespace engine {

enum class HapticPreset { LightImpact, MediumImpact, HeavyImpact, Selection, Success, Warning, Failure, Soft, Rigid };

}  // namespace engine

ENGINE_ENUM(engine::HapticPreset, LightImpact, MediumImpact, HeavyImpact, Selection, Success, Warning, Failure, Soft,
            Rigid);
