#pragma once
// Game::ArenaModeConfig — the asset that holds the game's one arena.
//
//   {"type": "ArenaModeConfig", "name": "ArenaModeConfig", "arena": {"name": "Bone Pit",
//    "level": {"scene": {"sceneName": "Arena"}}, "arenaEnemies": "ArenaEnemies",
//    "waves": [{"enemyPrefabs": [{"template": "Slime"}], "rewardAmount": 20, "challengeText": "..."}],
//    "loopRandom": true, "minRandomEnemies": 2, "maxRandomEnemies": 3,
//    "randomStatBonusMultiplier": 1.5, "baseRandomReward": 100, "randomRewardBonusMultiplier": 0.2}}
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "game/ArenaMode/Config/ArenaConfig.h"

namespace Game {

class ArenaModeConfig : public engine::Asset {
 public:
  ArenaConfig arena;

  static void Describe(engine::Fields<ArenaModeConfig> f);
};

}  // namespace Game
