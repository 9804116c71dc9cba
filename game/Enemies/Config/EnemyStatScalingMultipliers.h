#pragma once
// Game::EnemyStatScalingMultipliers — how much an enemy's stats grow per day of a chapter, each a
// fraction of the stat (0.1 = +10 % per day). All four start at 0 (no growth).
//
//   {"maxHealth": 0.1, "damage": 0.05, "defence": 0.2, "gold": 0.5}
#include "engine/data/Fields.h"

namespace Game {

struct EnemyStatScalingMultipliers {
  float maxHealth = 0;
  float damage = 0;
  float defence = 0;
  float gold = 0;

  static void Describe(engine::Fields<EnemyStatScalingMultipliers> f) {
    f.Add("maxHealth", &EnemyStatScalingMultipliers::maxHealth);
    f.Add("damage", &EnemyStatScalingMultipliers::damage);
    f.Add("defence", &EnemyStatScalingMultipliers::defence);
    f.Add("gold", &EnemyStatScalingMultipliers::gold);
  }
};

}  // namespace Game
