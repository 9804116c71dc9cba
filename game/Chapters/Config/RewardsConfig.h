#pragma once
// Game::RewardsConfig — the icons of the reward types and the text of an effect value, for the
// effect rows of the day log.
//
//   {"type": "RewardsConfig", "name": "RewardsConfig",
//    "rewards": [{"rewardType": "GOLD", "icon": "CoinIcon"}, ...]}
//
// - GetRewardIcon(type): the icon of the first entry of that type; with none, the first entry's
//   icon. An empty `rewards` is a configuration error: logged, and the result is null.
// - ParseRewardValue(type, value): "+" for value >= 0 (also -0), else "-", then for EXP and GOLD
//   the rounded absolute value ("+12", "-5", 2.5 -> "+2"), for the other types the rounded absolute
//   value of value x 100 in single precision and "%" ("+25%", "-10%"). Ties round to even; no spaces.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"
#include "game/Chapters/Config/RewardType.h"

namespace Game {

struct RewardConfig {
  RewardType rewardType = RewardType::NONE;
  engine::Ref<engine::Sprite> icon;

  static void Describe(engine::Fields<RewardConfig> f) {
    f.Add("rewardType", &RewardConfig::rewardType);
    f.Add("icon", &RewardConfig::icon);
  }
};

class RewardsConfig : public engine::Asset {
 public:
  std::vector<RewardConfig> rewards;

  engine::Sprite* GetRewardIcon(RewardType requestedType) const;
  static std::string ParseRewardValue(RewardType requestedType, float value);

  static void Describe(engine::Fields<RewardsConfig> f);
};

}  // namespace Game
