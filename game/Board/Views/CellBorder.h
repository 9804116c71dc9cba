#pragma once
// Game::CellBorder — the pieces of a cell's border visual: its edges and its flat, convex and
// concave corner pieces, each list switched on or off as a whole (SetActive of every object).
// No game code calls the setters; missing objects in a list are skipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace Game {

class CellBorder : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> edges;
  std::vector<engine::Ref<engine::GameObject>> flatApex;
  std::vector<engine::Ref<engine::GameObject>> convexApex;
  std::vector<engine::Ref<engine::GameObject>> concaveApex;

  void SetAllEdges(bool enabled) { SetAll(edges, enabled); }
  void SetAllFlatApex(bool enabled) { SetAll(flatApex, enabled); }
  void SetAllConvexApex(bool enabled) { SetAll(convexApex, enabled); }
  void SetAllConcaveApex(bool enabled) { SetAll(concaveApex, enabled); }

  static void Describe(engine::Fields<CellBorder> f);

 private:
  static void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool enabled);
};

}  // namespace Game
