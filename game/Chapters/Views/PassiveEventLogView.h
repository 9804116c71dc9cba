#pragma once
// Game::PassiveEventLogView — the day log's entry of a passive event.
//
// SetEvent: the translated eventName and description; `_positiveView` active exactly for a
// Positive event, `_negativeView` exactly for a Negative one; the six effect rows stand for EXP
// (expGain), GOLD (goldGain), HP (healthBonus), MAXHP (maxHealthBonus), ATK (damageBonus) and DEF
// (defenceBonus) in this order, each shown exactly when its value is not 0; of its own
// `_winTypeViews`, only those of the event's winType are active (they stay on).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Chapters/Views/IEventLogView.h"
#include "game/Chapters/Views/WinTypeView.h"

namespace engine {
class Text;
}

namespace Game {

class EventEffectView;
class RewardsConfig;

class PassiveEventLogView : public engine::Behaviour, public IEventLogView {
 public:
  void SetEvent(DayEventConfig* dayEvent) override;

  static void Describe(engine::Fields<PassiveEventLogView> f);

 private:
  engine::Ref<RewardsConfig> _rewardsConfig;
  engine::Ref<engine::Text> _logName;
  engine::Ref<engine::Text> _logText;
  engine::Ref<engine::GameObject> _positiveView;
  engine::Ref<engine::GameObject> _negativeView;
  std::vector<engine::Ref<EventEffectView>> _eventEffectViews;
  std::vector<WinTypeView> _winTypeViews;
};

}  // namespace Game
