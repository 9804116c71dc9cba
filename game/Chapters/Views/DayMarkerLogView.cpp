/*
 * Registers the marker type and binds its label and pattern to data field names; it fills nothing
 * itself.
 */
#include "game/Chapters/Views/DayMarkerLogView.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(Game::DayMarkerLogView);

namespace Game {

void DayMarkerLogView::Describe(engine::Fields<DayMarkerLogView> f) {
  f.Add("textLabel", &DayMarkerLogView::textLabel);
  f.Add("textFormat", &DayMarkerLogView::textFormat);
}

}  // namespace Game
