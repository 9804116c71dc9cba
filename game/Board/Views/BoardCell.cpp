/*
 * Cell state and visibility move together, because SetContent and Init both end in SetState, which
 * stores the state and shows or hides `_view` in one step.
 */
#include "game/Board/Views/BoardCell.h"

#include "engine/data/TypeRegistry.h"
#include "game/Gems/Views/Gem.h"

ENGINE_REGISTER(Game::BoardCell);

namespace Game {

void BoardCell::Describe(engine::Fields<BoardCell> f) {
  f.Add("_cellState", &BoardCell::_cellState);
  f.Add("_view", &BoardCell::_view);
}

void BoardCell::SetState(CellState newState, bool) {
  _cellState = newState;
  _view->SetActive(newState != CellState::None);
}

void BoardCell::SetContent(Gem* gem) {
  _content = gem;
  SetState(gem ? CellState::Full : CellState::Empty);
}

void BoardCell::Init(CellState newState, int x, int y) {
  boardID = {x, y};
  SetState(newState);
}

void BoardCell::Render(bool on) { _view->SetActive(on); }

// Visibility is derived from the state again, so a cell hidden through Render(false) shows once
// more when its object is re-enabled, unless it is None.
void BoardCell::OnEnable() { _view->SetActive(_cellState != CellState::None); }

}  // namespace Game
