#pragma once
// Game::CombatEventLogView — the day log's entry of a fight: SetEvent shows the translated
// description of the fight, or, while the level's tutorial is live and not completed
// (LevelTutorial::current), the translated `_tutorialOverride`.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/i18n/LocalizedString.h"
#include "game/Chapters/Views/IEventLogView.h"

namespace engine {
class Text;
}

namespace Game {

class CombatEventLogView : public engine::Behaviour, public IEventLogView {
 public:
  void SetEvent(DayEventConfig* dayEvent) override;

  static void Describe(engine::Fields<CombatEventLogView> f);

 private:
  engine::LocalizedString _tutorialOverride;
  engine::Ref<engine::Text> _logText;
};

}  // namespace Game
