/*
 * Names the candidate lists of a random day as a data field of the asset.
 */
#include "game/Chapters/Config/RandomDayConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::RandomDayConfig);

namespace Game {

void RandomDayConfig::Describe(engine::Fields<RandomDayConfig> f) {
  f.Add("possibleEventsLists", &RandomDayConfig::possibleEventsLists);
}

}  // namespace Game
