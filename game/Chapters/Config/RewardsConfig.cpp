/*
 * Finds the icon for a reward type and turns an effect value into the signed text shown beside it.
 */
#include "game/Chapters/Config/RewardsConfig.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::RewardsConfig);

namespace Game {

void RewardsConfig::Describe(engine::Fields<RewardsConfig> f) { f.Add("rewards", &RewardsConfig::rewards); }

engine::Sprite* RewardsConfig::GetRewardIcon(RewardType requestedType) const {
  if (rewards.empty()) {
    engine::Log::Error("RewardsConfig '{}': no rewards to take an icon from", name());
    return nullptr;
  }
  for (const RewardConfig& r : rewards) {
    if (r.rewardType == requestedType) return r.icon.get();
  }
  // An unlisted type borrows the first icon; the check above guarantees that there is one.
  return rewards.front().icon.get();
}

// The sign comes from the unrounded value and the digits from its absolute value, so a GOLD value
// of -0.4 reads "-0".
std::string RewardsConfig::ParseRewardValue(RewardType requestedType, float value) {
  const std::string sign = value >= 0 ? "+" : "-";
  if (requestedType == RewardType::EXP || requestedType == RewardType::GOLD) {
    return sign + std::to_string(engine::RoundToInt(std::fabs(value)));
  }
  const float percent = value * 100.0f;
  return sign + std::to_string(engine::RoundToInt(std::fabs(percent))) + "%";
}

}  // namespace Game
