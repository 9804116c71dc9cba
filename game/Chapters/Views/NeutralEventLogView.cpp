/*
 * Writes a neutral event's description into the entry's text.
 */
#include "game/Chapters/Views/NeutralEventLogView.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/Chapters/Config/DayEventConfig.h"

ENGINE_REGISTER(Game::NeutralEventLogView);

namespace Game {

void NeutralEventLogView::Describe(engine::Fields<NeutralEventLogView> f) {
  f.Add("_logText", &NeutralEventLogView::_logText);
}

void NeutralEventLogView::SetEvent(DayEventConfig* dayEvent) {
  // Null or another kind of event fails the cast and empties the text, so no template wording
  // stays behind.
  auto* neutral = dynamic_cast<NeutralEvent*>(dayEvent);
  _logText->text = neutral ? neutral->description : std::string();
}

}  // namespace Game
