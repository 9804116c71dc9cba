#pragma once
// Game::EnemyConfig — the stat record of one enemy, stored on enemy templates (the enemy's own copy
// travels with every copy of the template) and in EnemiesListConfig assets.
//
// - maxHealth: hit points at full health; damage: one hit on the hero before the hero's defence;
//   defence: starting defence points; exp and gold: paid for this enemy when a fight is won;
//   attacksPerTurn: hits or arrows per enemy turn (1 in every fresh record).
// - number, id and name are catalogue data, copied when the record is scaled and read by nothing.
// - prefab: the enemy's template, read only through list entries (the arena's random pool); a
//   scaled record never carries it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace Game {

struct EnemyConfig {
  int number = 0;
  std::string id;
  std::string name;
  int maxHealth = 0;
  int damage = 0;
  int defence = 0;
  int exp = 0;
  int gold = 0;
  int attacksPerTurn = 1;
  engine::Ref<engine::GameObject> prefab;

  static void Describe(engine::Fields<EnemyConfig> f) {
    f.Add("number", &EnemyConfig::number);
    f.Add("id", &EnemyConfig::id);
    f.Add("name", &EnemyConfig::name);
    f.Add("maxHealth", &EnemyConfig::maxHealth);
    f.Add("damage", &EnemyConfig::damage);
    f.Add("defence", &EnemyConfig::defence);
    f.Add("exp", &EnemyConfig::exp);
    f.Add("gold", &EnemyConfig::gold);
    f.Add("attacksPerTurn", &EnemyConfig::attacksPerTurn);
    f.Add("prefab", &EnemyConfig::prefab);
  }
};

}  // namespace Game
