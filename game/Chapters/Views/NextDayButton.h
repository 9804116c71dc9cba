#pragma once
// Game::NextDayButton — the chapter map's button that ends the day.
//
// At creation it takes its Button and joins the click. When enabled it takes its overlay group,
// joins ChapterManager::DayEventChanged and DayEventsLogView::ChoiceFinished (left when
// disabled) and applies the current day (MapButton::ApplyCurrentDay): hidden while the day's
// choice or fight is unresolved, shown otherwise.
// - OnDayEventChanged(event): shown, except for a choice or a fight whose wasResolvedBefore is
//   false; then the lock.
// - OnChoiceFinished(): shown, then the lock.
// - OnButtonClicked(): ChapterManager::FinishDay(), then the NextDayButton sound. A click on the
//   chapter's last day (which wins the level) locks the button for good first, so a second tap
//   cannot win again; the next day event or the next enable lifts it.
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"
#include "game/Chapters/Views/MapButton.h"

namespace engine {
class Button;
}

namespace Game {

class NextDayButton : public MapButton {
 public:
  void OnDayEventChanged(DayEventConfig* eventConfig);
  void OnChoiceFinished();
  void OnButtonClicked();

  static void Describe(engine::Fields<NextDayButton> f);

 protected:
  void Awake() override;
  void OnEnable() override;
  bool DayShowsButton(const DayEventConfig* event, bool resolved) const override;

 private:
  engine::Ref<engine::Button> _button;
  engine::Subscription _clicked;
};

}  // namespace Game
