#pragma once
// Game::RewardType — what a day, chest or arena effect changes. EXP and GOLD values are amounts;
// HP is a fraction of the hero's max health (base + permanent + run); MAXHP, ATK and DEF are
// fractions of the hero's permanent stat. NONE is an empty effect slot.
#include "engine/data/EnumNames.h"

namespace Game {

enum class RewardType { NONE = 0, EXP = 1, GOLD = 2, HP = 3, MAXHP = 4, ATK = 5, DEF = 6 };

}  // namespace Game

ENGINE_ENUM(Game::RewardType, NONE, EXP, GOLD, HP, MAXHP, ATK, DEF);
