/*
 * Fills the fight entry's one label, giving an unfinished tutorial's text precedence over the
 * fight's own.
 */
#include "game/Chapters/Views/CombatEventLogView.h"

#include "engine/data/TypeRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "game/Chapters/Config/DayEventConfig.h"
#include "game/Tutorial/LevelTutorial.h"

ENGINE_REGISTER(Game::CombatEventLogView);

namespace Game {

void CombatEventLogView::Describe(engine::Fields<CombatEventLogView> f) {
  f.Add("_tutorialOverride", &CombatEventLogView::_tutorialOverride);
  f.Add("_logText", &CombatEventLogView::_logText);
}

void CombatEventLogView::SetEvent(DayEventConfig* dayEvent) {
  // This comes before the cast, so during the tutorial the event is not looked at.
  if (LevelTutorial::current && !LevelTutorial::current->IsTutorialCompleted()) {
    _logText->text = _tutorialOverride.ToString();
    return;
  }
  auto* fight = dynamic_cast<CombatEvent*>(dayEvent);
  // An event that is not a fight empties the label.
  _logText->text = fight ? engine::Localization::Get().Translate(fight->description) : std::string();
}

}  // namespace Game
