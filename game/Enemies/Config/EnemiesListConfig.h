#pragma once
// Game::EnemiesListConfig — the enemies of a chapter (or of the arena's random pool) with the
// per-day growth of a normal and of an elite campaign fight.
//
//   {"type": "EnemiesListConfig", "name": "Chapter1Enemies", "chapterID": 0,
//    "normalStatScaling": {"maxHealth": 0.1, ...}, "eliteStatScaling": {...},
//    "enemies": [{"id": "goblin", "maxHealth": 20, ..., "prefab": {"template": "Goblin"}}]}
//
// A combat day's event keeps a pointer to normalStatScaling or eliteStatScaling of its list
// (CombatEvent::statMultipliers); assets live as long as the runtime, so the pointer stays valid.
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "game/Enemies/Config/EnemyConfig.h"
#include "game/Enemies/Config/EnemyStatScalingMultipliers.h"

namespace Game {

class EnemiesListConfig : public engine::Asset {
 public:
  int chapterID = 0;  // editor value; read by nothing
  EnemyStatScalingMultipliers normalStatScaling;
  EnemyStatScalingMultipliers eliteStatScaling;
  std::vector<EnemyConfig> enemies;

  static void Describe(engine::Fields<EnemiesListConfig> f);
};

}  // namespace Game
