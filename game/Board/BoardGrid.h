#pragma once
// Game::BoardGrid — the board's cells, indexed [column, row]: column x runs to the right, row y
// upwards. Its two lengths are the board's width and height.
//
// A position may hold no cell (an authored board that leaves a gap): operator() gives null there,
// and StateAt reads such a position as CellState::None, a hole. The grid holds weak handles, so a
// cell whose object is gone also reads as missing.
//
// Positions() is the walk every whole-board loop uses: column by column from x = 0, each column
// from row 0 upwards; an empty grid has no positions.
//   for (engine::Vector2Int at : board.Positions()) { BoardCell* cell = board(at); ... }
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "game/Board/CellState.h"

namespace Game {

class BoardCell;

class BoardGrid {
 public:
  BoardGrid() = default;
  // A grid of width x height positions without cells; negative lengths count as 0.
  BoardGrid(int width, int height);

  int width() const { return _width; }
  int height() const { return _height; }
  bool empty() const { return _width == 0 || _height == 0; }
  bool Contains(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }

  // The cell at [x, y]; null outside the grid or where there is no (live) cell.
  BoardCell* operator()(int x, int y) const;
  BoardCell* operator()(engine::Vector2Int at) const { return (*this)(at.x, at.y); }
  // Stores `cell` at [x, y]; ignored outside the grid.
  void Set(int x, int y, BoardCell* cell);
  // The state of the cell at [x, y]; None outside the grid and where there is no cell.
  CellState StateAt(int x, int y) const;

  // One step of Positions(): the position it stands on and the column height where it wraps.
  class PositionIterator {
   public:
    PositionIterator(engine::Vector2Int at, int height) : _at(at), _height(height) {}
    engine::Vector2Int operator*() const { return _at; }
    PositionIterator& operator++() {
      if (++_at.y == _height) _at = {_at.x + 1, 0};
      return *this;
    }
    bool operator==(const PositionIterator&) const = default;

   private:
    engine::Vector2Int _at;
    int _height;
  };
  struct PositionRange {
    PositionIterator first, last;
    PositionIterator begin() const { return first; }
    PositionIterator end() const { return last; }
  };
  PositionRange Positions() const {
    const PositionIterator end({empty() ? 0 : _width, 0}, _height);
    return {empty() ? end : PositionIterator({0, 0}, _height), end};
  }

 private:
  int _width = 0;
  int _height = 0;
  std::vector<engine::Ref<BoardCell>> _cells;  // column-major: [x * height + y]
};

}  // namespace Game
