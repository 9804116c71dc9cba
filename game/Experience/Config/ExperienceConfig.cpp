/*
 * Exposes the threshold list to asset data, so MaxLevel() follows the number of entries loaded.
 */
#include "game/Experience/Config/ExperienceConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::ExperienceConfig);

namespace Game {

void ExperienceConfig::Describe(engine::Fields<ExperienceConfig> f) {
  f.Add("levelUpExperience", &ExperienceConfig::levelUpExperience);
}

}  // namespace Game
