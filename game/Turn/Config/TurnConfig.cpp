/*
 * Registers the timing asset and ties its five durations to their data names; TurnQueue reads
 * waveWalkInTime when it begins the wait before a fight's first step.
 */
#include "game/Turn/Config/TurnConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::TurnConfig);

namespace Game {

void TurnConfig::Describe(engine::Fields<TurnConfig> f) {
  f.Add("delayBetweenGemDestroy", &TurnConfig::delayBetweenGemDestroy);
  f.Add("delayAfterGemDestroy", &TurnConfig::delayAfterGemDestroy);
  f.Add("delayAfterPlayerAttacks", &TurnConfig::delayAfterPlayerAttacks);
  f.Add("delayAfterEnemyAttacks", &TurnConfig::delayAfterEnemyAttacks);
  f.Add("waveWalkInTime", &TurnConfig::waveWalkInTime);
}

}  // namespace Game
