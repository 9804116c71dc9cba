#pragma once
// Game::PassiveEventType — whether a passive day event helps or hurts; selects its pick weight.
#include "engine/data/EnumNames.h"

namespace Game {

enum class PassiveEventType { Positive = 0, Negative = 1 };

}  // namespace Game

ENGINE_ENUM(Game::PassiveEventType, Positive, Negative);
