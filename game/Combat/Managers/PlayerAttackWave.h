#pragma once
// Internal to PlayerAttackManager's source files: the wave it fights and the perk sums it reads.
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/Perks/PerkEffectType.h"

namespace Game::PlayerAttack {

// The wave; empty where no EnemiesManager is loaded (a board without a fight).
const EnemyList& Wave();
// PerkManager's sum of the owned perks' bonuses of `type`.
float Sum(PerkEffectType type);

}  // namespace Game::PlayerAttack
