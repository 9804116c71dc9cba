/*
 * Redraws one log entry from a passive event in a single pass: texts, then the two tone markers,
 * then the effect rows and the flashes. SetEvent keeps nothing between calls and writes both
 * states of each marker it handles, so the same entry can take another event later.
 */
#include "game/Chapters/Views/PassiveEventLogView.h"

#include <utility>

#include "engine/data/TypeRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "game/Chapters/Config/DayEventConfig.h"
#include "game/Chapters/Config/RewardsConfig.h"
#include "game/Chapters/Views/EventEffectView.h"

ENGINE_REGISTER(Game::PassiveEventLogView);

namespace Game {

void PassiveEventLogView::Describe(engine::Fields<PassiveEventLogView> f) {
  f.Add("_rewardsConfig", &PassiveEventLogView::_rewardsConfig);
  f.Add("_logName", &PassiveEventLogView::_logName);
  f.Add("_logText", &PassiveEventLogView::_logText);
  f.Add("_positiveView", &PassiveEventLogView::_positiveView);
  f.Add("_negativeView", &PassiveEventLogView::_negativeView);
  f.Add("_eventEffectViews", &PassiveEventLogView::_eventEffectViews);
  f.Add("_winTypeViews", &PassiveEventLogView::_winTypeViews);
}

void PassiveEventLogView::SetEvent(DayEventConfig* dayEvent) {
  // A null pointer or another kind of event fails this cast, and the entry then stays as it was.
  auto* passive = dynamic_cast<PassiveEvent*>(dayEvent);
  if (!passive) return;
  engine::Localization& texts = engine::Localization::Get();
  _logName->text = texts.Translate(passive->eventName);
  _logText->text = texts.Translate(passive->description);
  _positiveView->SetActive(passive->eventType == PassiveEventType::Positive);
  _negativeView->SetActive(passive->eventType == PassiveEventType::Negative);
  // Position is the only link between a row and its view, so reordering this table means
  // reordering `_eventEffectViews` in the data too.
  const std::pair<RewardType, float> rows[] = {
      {RewardType::EXP, static_cast<float>(passive->expGain)},
      {RewardType::GOLD, static_cast<float>(passive->goldGain)},
      {RewardType::HP, passive->healthBonus},
      {RewardType::MAXHP, passive->maxHealthBonus},
      {RewardType::ATK, passive->damageBonus},
      {RewardType::DEF, passive->defenceBonus},
  };
  // Stops at the shorter list: with four views only EXP to MAXHP appear, and a seventh view would
  // be left untouched.
  for (size_t k = 0; k < _eventEffectViews.size() && k < std::size(rows); ++k) {
    EventEffectView& row = *_eventEffectViews[k];
    // Negative values count as an effect too: a bonus of -2 is shown.
    if (rows[k].second != 0)
      row.Show(*_rewardsConfig, rows[k].first, rows[k].second);
    else
      row.Hide();
  }
  for (WinTypeView& flash : _winTypeViews) flash.view->SetActive(flash.winType == passive->winType);
}

}  // namespace Game
