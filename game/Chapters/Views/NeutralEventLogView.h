#pragma once
// Game::NeutralEventLogView — the day log's entry of a neutral event (also the chapter's opening
// line): SetEvent shows the NeutralEvent's description as written, untranslated.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Chapters/Views/IEventLogView.h"

namespace engine {
class Text;
}

namespace Game {

class NeutralEventLogView : public engine::Behaviour, public IEventLogView {
 public:
  void SetEvent(DayEventConfig* dayEvent) override;

  static void Describe(engine::Fields<NeutralEventLogView> f);

 private:
  engine::Ref<engine::Text> _logText;
};

}  // namespace Game
