/*
 * Registers the enemy list asset type and binds its chapter number, growth records and enemy
 * entries to the data keys named here.
 */
#include "game/Enemies/Config/EnemiesListConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::EnemiesListConfig);

namespace Game {

void EnemiesListConfig::Describe(engine::Fields<EnemiesListConfig> f) {
  f.Add("chapterID", &EnemiesListConfig::chapterID);
  f.Add("normalStatScaling", &EnemiesListConfig::normalStatScaling);
  f.Add("eliteStatScaling", &EnemiesListConfig::eliteStatScaling);
  f.Add("enemies", &EnemiesListConfig::enemies);
}

}  // namespace Game
