#pragma once
// Game::ChestProgressRewardsConfig — the chests of the progress track, in claim order:
//
//   {"type": "ChestProgressRewardsConfig", "name": "ChestProgressRewardsConfig",
//    "rewards": [{"chapter": 1, "day": 2, "reward": "GOLD", "amount": 30}, ...]}
//
// The track needs at least one chest (ChestProgressView reports an empty one).
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "game/ChestProgressRewards/Config/ChestProgressReward.h"

namespace Game {

class ChestProgressRewardsConfig : public engine::Asset {
 public:
  std::vector<ChestProgressReward> rewards;

  static void Describe(engine::Fields<ChestProgressRewardsConfig> f);
};

}  // namespace Game
