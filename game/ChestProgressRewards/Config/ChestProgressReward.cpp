/*
 * Binds the keys of one chest record to the struct's fields, each key spelled exactly like its
 * member.
 */
#include "game/ChestProgressRewards/Config/ChestProgressReward.h"

namespace Game {

void ChestProgressReward::Describe(engine::Fields<ChestProgressReward> f) {
  f.Add("chapter", &ChestProgressReward::chapter);
  f.Add("day", &ChestProgressReward::day);
  f.Add("reward", &ChestProgressReward::reward);
  f.Add("amount", &ChestProgressReward::amount);
}

}  // namespace Game
