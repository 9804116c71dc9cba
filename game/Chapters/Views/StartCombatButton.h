#pragma once
// Game::StartCombatButton — the chapter map's button that starts the day's fight.
//
// At creation it takes the first Button among its children, joins its click, and takes that
// button's ButtonAnimation. When enabled it takes its overlay group, joins
// ChapterManager::DayEventChanged (left when disabled) and applies the current day
// (MapButton::ApplyCurrentDay): shown exactly while the day's fight is unresolved, so a resumed
// unresolved fight keeps it and a won one never brings it back.
// - OnDayEventChanged(event): shown exactly for a fight whose wasResolvedBefore is false; then the
//   lock, then the button's bounce (ButtonAnimation::OnButtonClick).
// - OnButtonClicked(): GameModeManager::ChangeGameMode(Combat) (the fight starts), the adventure
//   panel is hidden (SetEnabled(false, false)), then the CombatStart sound. Without a hero (no
//   PlayerManager, or none spawned) the fight does not start: an error says so and nothing changes.
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"
#include "game/Chapters/Views/MapButton.h"

namespace engine {
class Button;
}

namespace Game {

class ButtonAnimation;

class StartCombatButton : public MapButton {
 public:
  void OnDayEventChanged(DayEventConfig* eventConfig);
  void OnButtonClicked();

  static void Describe(engine::Fields<StartCombatButton> f);

 protected:
  void Awake() override;
  void OnEnable() override;
  bool DayShowsButton(const DayEventConfig* event, bool resolved) const override;

 private:
  engine::Ref<engine::Button> _button;
  engine::Ref<ButtonAnimation> _buttonAnimation;
  engine::Subscription _clicked;
};

}  // namespace Game
