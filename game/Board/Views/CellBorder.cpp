/*
 * One shared loop switches a whole list of border pieces, and the four public setters differ only
 * in the list they pass.
 */
#include "game/Board/Views/CellBorder.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::CellBorder);

namespace Game {

void CellBorder::Describe(engine::Fields<CellBorder> f) {
  f.Add("edges", &CellBorder::edges);
  f.Add("flatApex", &CellBorder::flatApex);
  f.Add("convexApex", &CellBorder::convexApex);
  f.Add("concaveApex", &CellBorder::concaveApex);
}

void CellBorder::SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool enabled) {
  for (const auto& object : objects) {
    // An empty entry is passed over so that the rest of the list is still switched.
    if (object) object->SetActive(enabled);
  }
}

}  // namespace Game
