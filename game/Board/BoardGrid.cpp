/*
 * Stores the cells in one flat array and turns a position into an index, with the bounds checked
 * on each access.
 */
#include "game/Board/BoardGrid.h"

#include <algorithm>

#include "game/Board/Views/BoardCell.h"

namespace Game {

// _cells is sized from the already clamped members, which must stay declared before it.
BoardGrid::BoardGrid(int width, int height)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _cells(static_cast<size_t>(_width) * static_cast<size_t>(_height)) {}

BoardCell* BoardGrid::operator()(int x, int y) const {
  if (!Contains(x, y)) return nullptr;
  // In a 7 x 6 grid, [2, 3] is at index 2 * 6 + 3 = 15.
  return _cells[static_cast<size_t>(x) * _height + y].get();
}

void BoardGrid::Set(int x, int y, BoardCell* cell) {
  if (Contains(x, y)) _cells[static_cast<size_t>(x) * _height + y] = cell;
}

CellState BoardGrid::StateAt(int x, int y) const {
  BoardCell* cell = (*this)(x, y);
  return cell ? cell->GetState() : CellState::None;
}

}  // namespace Game
