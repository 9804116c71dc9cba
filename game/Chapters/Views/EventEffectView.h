#pragma once
// Game::EventEffectView — one effect row of a day log entry: an icon and a value text.
//
// Show(rewards, type, value): the row's object is activated, the icon takes
// rewards.GetRewardIcon(type) and the text rewards.ParseRewardValue(type, value) ("+15", "-10%").
// Hide(): the row's object is deactivated.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Chapters/Config/RewardType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game {

class RewardsConfig;

class EventEffectView : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> effectText;
  engine::Ref<engine::Image> icon;

  void Show(const RewardsConfig& rewards, RewardType type, float value);
  void Hide();

  static void Describe(engine::Fields<EventEffectView> f);
};

}  // namespace Game
