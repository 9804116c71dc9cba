/*
 * Registers the chest track as an asset type and binds its list, whose order sets the claim
 * sequence.
 */
#include "game/ChestProgressRewards/Config/ChestProgressRewardsConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::ChestProgressRewardsConfig);

namespace Game {

void ChestProgressRewardsConfig::Describe(engine::Fields<ChestProgressRewardsConfig> f) {
  f.Add("rewards", &ChestProgressRewardsConfig::rewards);
}

}  // namespace Game
