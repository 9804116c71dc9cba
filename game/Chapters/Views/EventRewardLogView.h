#pragma once
// Game::EventRewardLogView — the day log's reward entry after a choice or a won fight.
//
// SetReward(description, effects): the translated description; row k of `_eventEffectViews`
// shows effect k (icon and value text), and is hidden when there is no effect k or its type is
// NONE.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Chapters/Config/RewardType.h"

namespace engine {
class Text;
}

namespace Game {

class EventEffectView;
class RewardsConfig;

using DayEffects = std::vector<std::pair<RewardType, float>>;

class EventRewardLogView : public engine::Behaviour {
 public:
  void SetReward(const std::string& description, const DayEffects& effects);

  static void Describe(engine::Fields<EventRewardLogView> f);

 private:
  engine::Ref<engine::Text> _logText;
  std::vector<engine::Ref<EventEffectView>> _eventEffectViews;
  engine::Ref<RewardsConfig> _rewardsConfig;
};

}  // namespace Game
