/*
 * Gives a map button its timed lock, its countdown fill and its visibility. The pending re-enable
 * lives in _unlock, and both locks and the day refresh cancel it before they set the button's
 * state, so a stale call cannot undo a newer decision.
 */
#include "game/Chapters/Views/MapButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/Chapters/Config/DayEventConfig.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"
#include "game/Utils/MirovanExtensionMethods.h"

namespace Game {

void MapButton::Describe(engine::Fields<MapButton> f) {
  f.Add("inactiveTime", &MapButton::inactiveTime);
  f.Add("timeCounter", &MapButton::timeCounter);
}

// The cast of a null event yields null, so a day without an event awaits nothing.
bool MapButton::AwaitsChoice(const DayEventConfig* event, bool resolved) {
  return !resolved && dynamic_cast<const ChoiceEvent*>(event);
}

bool MapButton::AwaitsFight(const DayEventConfig* event, bool resolved) {
  return !resolved && dynamic_cast<const CombatEvent*>(event);
}

bool MapButton::CurrentEventResolved() { return DataManager::GetBool(SaveKeys::runLastEventResolved, false); }

void MapButton::Show(bool shown) { MirovanExtensionMethods::SetActive(*_canvasGroup, shown); }

void MapButton::CancelPendingUnlock() {
  _unlock.Kill();
  _unlock = {};
}

void MapButton::RunCounter() {
  if (!timeCounter) return;
  engine::Image* fill = timeCounter.get();
  // Earlier tweens on this fill go first, or two of them would write the same amount.
  engine::Tween::KillAll(fill);
  fill->SetFillAmount(0);
  engine::UiTweens::FillAmount(fill, 1, inactiveTime).SetUnscaled().OnComplete([fill] { fill->SetFillAmount(0); });
}

void MapButton::Lock(engine::Button& button) {
  CancelPendingUnlock();
  button.interactable = false;
  // The delayed call holds a Ref and tests it, so a button destroyed during the wait is left
  // alone.
  engine::Ref<engine::Button> target(&button);
  _unlock = engine::Tween::DelayedCall(
                inactiveTime,
                [target] {
                  if (target) target->interactable = true;
                },
                this)
                .SetUnscaled();
  RunCounter();
}

// Starts no countdown and leaves the counter fill and the visibility as they are.
void MapButton::LockForGood(engine::Button& button) {
  CancelPendingUnlock();
  button.interactable = false;
}

// Needs _canvasGroup to be set beforehand, because Show dereferences it.
void MapButton::ApplyCurrentDay(engine::Button& button) {
  CancelPendingUnlock();
  button.interactable = true;
  if (timeCounter) {
    engine::Tween::KillAll(timeCounter.get());
    timeCounter->SetFillAmount(0);
  }
  const DayEventConfig* event = ChapterManager::instance ? ChapterManager::instance->dayEvent() : nullptr;
  Show(DayShowsButton(event, CurrentEventResolved()));
}

}  // namespace Game
