/*
 * Ends the day on a click and shows itself when no choice or fight is pending. On enable that is
 * judged from the saved resolved state, on a new day event from the event's own flag.
 */
#include "game/Chapters/Views/NextDayButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Chapters/Config/ChapterConfig.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Chapters/Views/DayEventsLogView.h"
#include "game/Sound/Managers/SoundManager.h"

ENGINE_REGISTER(Game::NextDayButton);

namespace Game {

void NextDayButton::Describe(engine::Fields<NextDayButton> f) { MapButton::Describe(f); }

void NextDayButton::Awake() {
  ListenWhileEnabled(ChapterManager::DayEventChanged, &NextDayButton::OnDayEventChanged);
  ListenWhileEnabled(DayEventsLogView::ChoiceFinished, &NextDayButton::OnChoiceFinished);
  _button = GetComponent<engine::Button>();
  _clicked = _button->onClick.Subscribe(this, &NextDayButton::OnButtonClicked);
}

void NextDayButton::OnEnable() {
  // Taken before ApplyCurrentDay, which shows or hides the button through this group.
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  ApplyCurrentDay(*_button);
}

bool NextDayButton::DayShowsButton(const DayEventConfig* event, bool resolved) const {
  return !AwaitsChoice(event, resolved) && !AwaitsFight(event, resolved);
}

void NextDayButton::OnDayEventChanged(DayEventConfig* eventConfig) {
  Show(DayShowsButton(eventConfig, eventConfig && eventConfig->wasResolvedBefore));
  Lock(*_button);
}

void NextDayButton::OnChoiceFinished() {
  Show(true);
  Lock(*_button);
}

void NextDayButton::OnButtonClicked() {
  ChapterManager& chapter = *ChapterManager::instance;
  const ChapterConfig* config = chapter.CurrentChapter();
  // The day index starts at 0, so with 10 days this lock applies from day 9. The cast keeps the
  // comparison signed, so day -1 stays below the limit. Locking before FinishDay lets a day event
  // heard during that call replace this lock with a timed one.
  if (config && chapter.dayNumber() >= static_cast<int>(config->days.size()) - 1) LockForGood(*_button);
  chapter.FinishDay();
  SoundManager::instance->PlaySound(SoundEffectsEnum::NextDayButton);
}

}  // namespace Game
