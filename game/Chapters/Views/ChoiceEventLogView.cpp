/*
 * Shows a choice and turns the first click on either option into one ChoicePicked. Both buttons
 * lead to Pick, which closes the entry through Skip before it tells the listeners. Skip is also
 * called from outside to close an entry without a pick, and it raises nothing.
 */
#include "game/Chapters/Views/ChoiceEventLogView.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Chapters/Config/DayEventConfig.h"

ENGINE_REGISTER(Game::ChoiceEventLogView);

namespace Game {

void ChoiceEventLogView::Describe(engine::Fields<ChoiceEventLogView> f) {
  f.Add("finishedYSize", &ChoiceEventLogView::finishedYSize);
  f.Add("_logName", &ChoiceEventLogView::_logName);
  f.Add("_logText", &ChoiceEventLogView::_logText);
  f.Add("_optionADesc", &ChoiceEventLogView::_optionADesc);
  f.Add("_optionBDesc", &ChoiceEventLogView::_optionBDesc);
  f.Add("_optionAButton", &ChoiceEventLogView::_optionAButton);
  f.Add("_optionBButton", &ChoiceEventLogView::_optionBButton);
}

void ChoiceEventLogView::SetEvent(DayEventConfig* dayEvent) {
  _choiceEventConfig = dynamic_cast<ChoiceEvent*>(dayEvent);
  // Any other kind of event, or null, leaves the texts and buttons as they were.
  if (!_choiceEventConfig) return;
  engine::Localization& texts = engine::Localization::Get();
  _logName->text = texts.Translate(_choiceEventConfig->eventName);
  _logText->text = texts.Translate(_choiceEventConfig->description);
  _optionADesc->text = texts.Translate(_choiceEventConfig->choiceTextA);
  _optionBDesc->text = texts.Translate(_choiceEventConfig->choiceTextB);
  _optionAClicked = _optionAButton->onClick.Subscribe(this, &ChoiceEventLogView::OnButtonAClick);
  _optionBClicked = _optionBButton->onClick.Subscribe(this, &ChoiceEventLogView::OnButtonBClick);
  // A resumed choice is closed without raising ChoicePicked, so its effects are not applied a
  // second time from here.
  if (_choiceEventConfig->wasResolvedBefore) Skip();
}

void ChoiceEventLogView::Skip() {
  _decided = true;
  _optionAButton->gameObject()->SetActive(false);
  _optionBButton->gameObject()->SetActive(false);
  if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetHeight(finishedYSize);
}

void ChoiceEventLogView::OnButtonAClick() { Pick(0); }
void ChoiceEventLogView::OnButtonBClick() { Pick(1); }

void ChoiceEventLogView::Pick(int option) {
  if (_decided) return;
  // The entry must be decided before the event goes out: DayEventsLogView finds the picked entry
  // by decided(), and a second click during the callbacks is ignored.
  Skip();
  ChoicePicked.Raise(_choiceEventConfig, option);
}

}  // namespace Game
