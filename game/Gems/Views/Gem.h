#pragma once
// Game::Gem — the component on every gem template: the gem's type, its visual and its link look.
//
// - `gemType`: set on the template, never changed (pooled copies keep it).
// - `view`: the child transform that is scaled, raised toward the viewer and pulsed by the link
//   and the hint; the first SpriteRenderer among its descendants carries the gem's picture.
// - `connectionCicle`: the marker shown while the gem is in the link.
// - `connectionLine`: the line from the previous linked gem to this one.
// - parent() / SetParent(cell): the cell that holds the gem, or none; the board, the spawner and
//   the scoring keep it equal to the cell whose content is the gem.
//
// SetConnection(active, previousGem): the marker shows exactly when `active`; the line has two
// points when `active` and a previous gem is given — the previous gem's world position and this
// gem's, each moved one unit toward the viewer (z - 1) — and no points otherwise.
//
// When the gem object is enabled (fresh or taken again from its pool): SetConnection(false, none),
// the view's tweens are killed without completing and its local scale becomes 1. Its local
// position is left as it was (the link clears it at the next turn start).
// `view`, `connectionCicle` and `connectionLine` are required (engine::MissingReference otherwise).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace Game {

class BoardCell;
class GemTypeConfig;

class Gem : public engine::Behaviour {
 public:
  engine::Ref<GemTypeConfig> gemType;
  engine::Ref<engine::Transform> view;
  engine::Ref<engine::GameObject> connectionCicle;
  engine::Ref<engine::LineRenderer> connectionLine;

  BoardCell* parent() const { return _parent.get(); }
  void SetParent(BoardCell* newParent) { _parent = newParent; }

  void SetConnection(bool active, Gem* previousGem);

  static void Describe(engine::Fields<Gem> f);

 protected:
  void OnEnable() override;

 private:
  engine::Ref<BoardCell> _parent;
};

}  // namespace Game
