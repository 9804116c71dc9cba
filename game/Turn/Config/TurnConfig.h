#pragma once
// Game::TurnConfig — the turn timings, in seconds of game time (each expected to be >= 0).
//
//   {"type": "TurnConfig", "name": "TurnConfig", "delayBetweenGemDestroy": 0.08, ...}
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"

namespace Game {

class TurnConfig : public engine::Asset {
 public:
  // Pause between two scored gems; also the length of the hero-view and shield scale steps.
  float delayBetweenGemDestroy = 0;
  // Pause after the last scored gem before the board refills.
  float delayAfterGemDestroy = 0;
  // Pause after the hero's attack, defence or heal before the enemies' turn.
  float delayAfterPlayerAttacks = 0;
  // Pause after the enemies' attacks.
  float delayAfterEnemyAttacks = 0;
  // Time the enemies take to walk in; the first turn of a fight starts when it has passed.
  float waveWalkInTime = 0;

  static void Describe(engine::Fields<TurnConfig> f);
};

}  // namespace Game
