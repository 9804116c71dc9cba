#pragma once
// Game::BoardManager — builds the board of a level and tells the game when it is ready. On the
// board's root object.
//
// Creation step: the grid (`board`) is built once and never rebuilt:
// - an authored board (LoadCustomBoard): every BoardCell among the manager's descendants,
//   inactive ones included. Width = the largest (local x + 1) over the cells, truncated; height
//   likewise from y (local = relative to the cell's parent, which should sit at the board's
//   origin), each at most BoardConfig::kMaxBoardSide (cells beyond are left out as below). Each cell, in hierarchy
//   order, goes to the column and row of its local position rounded to the nearest integer (ties to even) and is
//   Init-ed with its own authored state; a cell that rounds outside the grid is left out with a warning (it keeps its
//   object and state; a later cell at the same position takes the place of an earlier one). Grid positions that no cell
//   covers are holes (read as None by every pass over the board); they are reported in one warning.
// - otherwise a generated board (GenerateEmptyBoard): `_boardConfig->defaultBoardSize` cells from
//   the pool of `emptyCellPrefab`, at the manager's world position + (x, y, 0), unrotated, as
//   children of the manager, each Empty with boardID (x, y). Needs ObjectPoolManager::instance.
// Then the status becomes Ready.
//
// First frame (Start):
// 1. every Gem among the manager's descendants (inactive included) is put into the cell at its
//    local position rounded (ties to even): the cell's SetContent(gem) (it becomes Full, with a
//    warning if it was a hole) and the gem's SetParent(cell); the gem itself does not move. A gem
//    that rounds outside the grid or onto a position without a cell is skipped with a warning.
//    When the level's tutorial is live and completed (LevelTutorial::current), the pre-placed
//    gems belong to the lesson already learnt: their objects are destroyed instead, and the
//    spawner fills the board at random.
// 2. BoardReady is raised (always, also after skipped gems).
//
// GetCenterOfTheBoard(): the world position of the cell at [w / 2, h / 2] (integer division),
// less 0.5 in x when w is even and in y when h is even, z = 0. Where that cell is missing the
// manager's position + (w / 2, h / 2) stands in for it.
//
// Helpers no game code calls, kept for tools:
// - FindClosestBoardCell(p, rowCount): the (column, row) of the cell nearest to p in the x-y
//   plane, columns from 0, rows 0 .. rowCount - 1 (-1 or more than the height: every row); the
//   first strictly nearer one wins; (0, 0) when there is none.
// - ClearCellsByState(s): every cell in state s becomes Empty (written directly, view shown); a
//   Full cell also drops its content so that the cell invariant holds.
// - IsInsideBoard(p): 0 <= p.x < width and 0 <= p.y < height.
// - ClearBoard(): every cell of the grid goes back to its pool (ObjectPoolManager::Despawn; an
//   authored cell, which no pool knows, is destroyed).
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/data/Fields.h"
#include "game/Board/BoardGrid.h"
#include "game/Board/CellState.h"
#include "game/Utils/Singleton.h"

namespace Game {

class BoardConfig;

class BoardManager : public Singleton<BoardManager> {
 public:
  // Raised once, at the manager's first frame, after the pre-placed gems are in their cells.
  static inline engine::Event<> BoardReady;

  BoardGrid board;

  engine::Vector3 GetCenterOfTheBoard() const;
  engine::Vector2Int FindClosestBoardCell(engine::Vector3 position, int rowCount = -1) const;
  void ClearCellsByState(CellState state);
  bool IsInsideBoard(engine::Vector2Int pos) const;
  void ClearBoard();

  static void Describe(engine::Fields<BoardManager> f);

 protected:
  void OnAwake() override;
  void Start() override;

 private:
  bool LoadCustomBoard();
  void GenerateEmptyBoard();
  void LoadCustomGems();

  engine::Ref<BoardConfig> _boardConfig;
};

}  // namespace Game
