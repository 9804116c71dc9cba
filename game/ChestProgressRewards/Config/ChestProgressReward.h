#pragma once
// Game::ChestProgressReward — one chest of the progress track: the chapter it belongs to (counted
// from 1), the days to survive in it, and the coins it pays. `reward` is kept with the record but
// read by nothing: a chest always pays coins.
#include "engine/data/Fields.h"
#include "game/Chapters/Config/RewardType.h"

namespace Game {

struct ChestProgressReward {
  int chapter = 1;
  int day = 0;
  RewardType reward = RewardType::GOLD;
  int amount = 0;

  static void Describe(engine::Fields<ChestProgressReward> f);
};

}  // namespace Game
