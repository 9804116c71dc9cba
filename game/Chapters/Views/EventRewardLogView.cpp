/*
 * Turns a description and a list of effects into a translated text and a fixed set of effect rows.
 */
#include "game/Chapters/Views/EventRewardLogView.h"

#include "engine/data/TypeRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "game/Chapters/Config/RewardsConfig.h"
#include "game/Chapters/Views/EventEffectView.h"

ENGINE_REGISTER(Game::EventRewardLogView);

namespace Game {

void EventRewardLogView::Describe(engine::Fields<EventRewardLogView> f) {
  f.Add("_logText", &EventRewardLogView::_logText);
  f.Add("_eventEffectViews", &EventRewardLogView::_eventEffectViews);
  f.Add("_rewardsConfig", &EventRewardLogView::_rewardsConfig);
}

void EventRewardLogView::SetReward(const std::string& description, const DayEffects& effects) {
  _logText->text = engine::Localization::Get().Translate(description);
  // The loop runs over the rows, not the effects: with 3 rows and 2 effects the third row is
  // hidden, and with 5 effects the last 2 are not shown.
  for (size_t k = 0; k < _eventEffectViews.size(); ++k) {
    EventEffectView& row = *_eventEffectViews[k];
    if (k < effects.size() && effects[k].first != RewardType::NONE) {
      row.Show(*_rewardsConfig, effects[k].first, effects[k].second);
    } else {
      row.Hide();
    }
  }
}

}  // namespace Game
