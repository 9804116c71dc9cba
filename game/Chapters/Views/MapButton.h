#pragma once
// Game::MapButton — the shared part of the chapter map's next-day and start-combat buttons: their
// overlay group, the lock after each visibility change, and what the current day asks of them.
//
// Lock(button): the button is made not interactable; a delayed call after `inactiveTime` seconds
// (unscaled) makes it interactable again; the `timeCounter` fill's tweens are killed, the fill is
// set to 0, tweened to 1 over `inactiveTime` and set back to 0 when that tween completes. A newer
// lock kills the older lock's pending re-enable first, so the newer one decides when the button
// reacts again. LockForGood(button) does the same without any re-enable (the next lock or the
// next enable lifts it).
//
// ApplyCurrentDay(button) — run when a button is enabled (its panel shown again after a fight, or
// at the entry into a resumed run): the pending lock is dropped, the button is interactable, the
// fill is 0, and the group is shown or hidden as the current day asks (DayShowsButton below, with
// ChapterManager's day event and the saved "run_LastEventResolved"). So the shown panel follows
// the day whatever the order in which the panel and the restored day event arrive.
//
// AwaitsChoice / AwaitsFight: a choice or a fight that is not yet resolved. Any other day (no
// event, a neutral or passive one) awaits nothing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace engine

namespace Game {

struct DayEventConfig;

class MapButton : public engine::Behaviour {
 public:
  float inactiveTime = 1;
  engine::Ref<engine::Image> timeCounter;

  static bool AwaitsChoice(const DayEventConfig* event, bool resolved);
  static bool AwaitsFight(const DayEventConfig* event, bool resolved);
  // Whether the current day's event is resolved, as saved with the run.
  static bool CurrentEventResolved();

  static void Describe(engine::Fields<MapButton> f);

 protected:
  void Show(bool shown);
  void Lock(engine::Button& button);
  void LockForGood(engine::Button& button);
  // Whether this button shows on a day with `event`, resolved or not.
  virtual bool DayShowsButton(const DayEventConfig* event, bool resolved) const = 0;
  void ApplyCurrentDay(engine::Button& button);

  engine::Ref<engine::CanvasGroup> _canvasGroup;

 private:
  void CancelPendingUnlock();
  void RunCounter();

  engine::Tween _unlock;
};

}  // namespace Game
