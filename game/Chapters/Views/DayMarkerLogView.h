#pragma once
// Game::DayMarkerLogView — the day log's marker of a new day: its label and the term of the
// label's pattern ("Day {0}"); the log fills it (DayEventsLogView).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/i18n/LocalizedString.h"

namespace engine {
class Text;
}

namespace Game {

class DayMarkerLogView : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textLabel;
  engine::LocalizedString textFormat;

  static void Describe(engine::Fields<DayMarkerLogView> f);
};

}  // namespace Game
