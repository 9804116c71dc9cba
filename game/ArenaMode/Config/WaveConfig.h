#pragma once
// Game::WaveConfig — one scripted wave of the arena's ladder: its enemy templates in lane order,
// the coins paid for winning it and the text the challenge label shows while it is next.
// `enemyIDs` and `rewardType` are authoring notes read by no code (the reward is always coins).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Chapters/Config/RewardType.h"

namespace Game {

struct WaveConfig {
  std::vector<std::string> enemyIDs;
  std::vector<engine::Ref<engine::GameObject>> enemyPrefabs;
  RewardType rewardType = RewardType::GOLD;
  int rewardAmount = 0;
  std::string challengeText;

  static void Describe(engine::Fields<WaveConfig> f) {
    f.Add("enemyIDs", &WaveConfig::enemyIDs);
    f.Add("enemyPrefabs", &WaveConfig::enemyPrefabs);
    f.Add("rewardType", &WaveConfig::rewardType);
    f.Add("rewardAmount", &WaveConfig::rewardAmount);
    f.Add("challengeText", &WaveConfig::challengeText);
  }
};

}  // namespace Game
