/*
 * Builds the board in OnAwake, from authored child cells or else from pooled default ones, and
 * sets the pre-placed gems on it in Start. The Ready status follows the cells alone; BoardReady is
 * raised only after the gems are handled. Later queries and clears work on this same grid, in
 * which a position may hold no cell.
 */
#include "game/Board/Managers/BoardManager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/Board/Config/BoardConfig.h"
#include "game/Board/Views/BoardCell.h"
#include "game/Gems/Views/Gem.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "game/Tutorial/LevelTutorial.h"

ENGINE_REGISTER(Game::BoardManager);

namespace Game {

void BoardManager::Describe(engine::Fields<BoardManager> f) {
  Singleton::Describe(f);
  f.Add("_boardConfig", &BoardManager::_boardConfig);
}

void BoardManager::OnAwake() {
  if (!LoadCustomBoard()) GenerateEmptyBoard();
  SetStatus(Status::Ready);
}

bool BoardManager::LoadCustomBoard() {
  std::vector<BoardCell*> cells = GetComponentsInChildren<BoardCell>(true);
  if (cells.empty()) return false;

  // The lowest float, so that negative positions also raise it; numeric_limits min() would be the
  // smallest positive normal value.
  float right = -std::numeric_limits<float>::max();
  float top = -std::numeric_limits<float>::max();
  for (BoardCell* cell : cells) {
    engine::Vector3 local = cell->transform()->localPosition();
    // The size is one more than the furthest position: a cell at x = 6 gives 7 columns.
    right = std::max(right, local.x + 1);
    top = std::max(top, local.y + 1);
  }
  // Cells beyond the largest playable board are left out below, like any cell outside the grid.
  board = BoardGrid(std::min(engine::TruncateToInt(right), BoardConfig::kMaxBoardSide),
                    std::min(engine::TruncateToInt(top), BoardConfig::kMaxBoardSide));

  for (BoardCell* cell : cells) {
    engine::Vector3 local = cell->transform()->localPosition();
    const int column = engine::RoundToInt(local.x);
    const int row = engine::RoundToInt(local.y);
    // Catches negative positions as well as far ones. The size is truncated but the index rounded,
    // so a rightmost cell at x = 5.6 gives 6 columns yet rounds to column 6 and is left out.
    if (!board.Contains(column, row)) {
      engine::Log::Warning(
          "BoardManager on '{}': cell '{}' at ({}, {}) rounds to ({}, {}), outside the {} x {} grid; "
          "left out of the board",
          name(), cell->name(), local.x, local.y, column, row, board.width(), board.height());
      continue;
    }
    cell->Init(cell->GetState(), column, row);
    // If two cells round to the same position, the later one in the list takes the place in the
    // grid.
    board.Set(column, row, cell);
  }

  std::string holes;
  int missing = 0;
  for (const engine::Vector2Int at : board.Positions()) {
    if (board(at)) continue;
    holes += fmt::format("{}({}, {})", missing++ ? ", " : "", at.x, at.y);
  }
  if (missing > 0) {
    engine::Log::Warning("BoardManager on '{}': {} grid position(s) have no authored cell and are holes: {}", name(),
                         missing, holes);
  }
  return true;
}

void BoardManager::GenerateEmptyBoard() {
  const engine::Vector2Int size = _boardConfig->defaultBoardSize;
  board = BoardGrid(size.x, size.y);
  engine::GameObject& prefab = *_boardConfig->emptyCellPrefab->gameObject();
  const engine::Vector3 origin = transform()->position();
  for (const engine::Vector2Int at : board.Positions()) {
    engine::GameObject* object = ObjectPoolManager::instance->Spawn(
        prefab, origin + engine::Vector3{static_cast<float>(at.x), static_cast<float>(at.y), 0},
        engine::Quaternion::identity(), transform());
    BoardCell* cell = object->GetComponent<BoardCell>();
    // The cells share one template, so if it has no BoardCell the first spawn already shows it;
    // the loop ends and the grid stays without cells.
    if (!cell) {
      engine::Log::Error("BoardManager on '{}': the cell template '{}' has no BoardCell", name(), prefab.name());
      return;
    }
    board.Set(at.x, at.y, cell);
    cell->Init(CellState::Empty, at.x, at.y);
  }
}

void BoardManager::Start() {
  // Gems first, so that listeners to BoardReady find them already in their cells.
  LoadCustomGems();
  BoardReady.Raise();
}

void BoardManager::LoadCustomGems() {
  const std::vector<Gem*> placed = GetComponentsInChildren<Gem>(true);
  // With the level's tutorial completed, the placed gems are destroyed instead of being put on the
  // board.
  if (LevelTutorial::current && LevelTutorial::current->IsTutorialCompleted()) {
    for (Gem* gem : placed) engine::Object::Destroy(gem->gameObject());
    return;
  }
  for (Gem* gem : placed) {
    engine::Vector3 local = gem->transform()->localPosition();
    const int column = engine::RoundToInt(local.x);
    const int row = engine::RoundToInt(local.y);
    BoardCell* cell = board(column, row);
    if (!cell) {
      engine::Log::Warning("BoardManager on '{}': pre-placed gem '{}' at ({}, {}) has no cell at ({}, {}); skipped",
                           name(), gem->name(), local.x, local.y, column, row);
      continue;
    }
    if (cell->GetState() == CellState::None) {
      engine::Log::Warning("BoardManager on '{}': pre-placed gem '{}' lies on the hole at ({}, {}), which now shows",
                           name(), gem->name(), column, row);
    }
    // The link is set from both sides: the cell gets the gem, the gem its cell.
    cell->SetContent(gem);
    gem->SetParent(cell);
  }
}

engine::Vector3 BoardManager::GetCenterOfTheBoard() const {
  const int w = board.width();
  const int h = board.height();
  BoardCell* middle = board(w / 2, h / 2);
  // A gap in the middle falls back to the manager's own position plus one unit per cell.
  engine::Vector3 center =
      middle ? middle->transform()->position()
             : transform()->position() + engine::Vector3{static_cast<float>(w / 2), static_cast<float>(h / 2), 0};
  // An even side has no middle cell, so the center moves half a cell back: with 7 x 6, column 3 is
  // exact, while row 3 becomes 2.5, between rows 2 and 3.
  if (w % 2 == 0) center.x -= 0.5f;
  if (h % 2 == 0) center.y -= 0.5f;
  center.z = 0;
  return center;
}

engine::Vector2Int BoardManager::FindClosestBoardCell(engine::Vector3 position, int rowCount) const {
  // A negative or too large count means the whole board; 0 admits no row, and the result is then
  // {0, 0}.
  if (rowCount < 0 || rowCount > board.height()) rowCount = board.height();
  float best = std::numeric_limits<float>::max();
  engine::Vector2Int closest{0, 0};
  for (const engine::Vector2Int at : board.Positions()) {
    if (at.y >= rowCount) continue;
    BoardCell* cell = board(at);
    if (!cell) continue;
    const engine::Vector3 place = cell->transform()->position();
    const float distance = engine::Vector2{place.x - position.x, place.y - position.y}.magnitude();
    // Strictly less, so among equally near cells the first in walk order wins.
    if (distance < best) {
      best = distance;
      closest = at;
    }
  }
  return closest;
}

void BoardManager::ClearCellsByState(CellState state) {
  for (const engine::Vector2Int at : board.Positions()) {
    BoardCell* cell = board(at);
    if (cell && cell->GetState() == state) cell->SetContent(nullptr);
  }
}

bool BoardManager::IsInsideBoard(engine::Vector2Int pos) const { return board.Contains(pos.x, pos.y); }

// Hands the cell objects to the pool; the grid keeps its size and is not reset here.
void BoardManager::ClearBoard() {
  for (const engine::Vector2Int at : board.Positions()) {
    if (BoardCell* cell = board(at)) ObjectPoolManager::instance->Despawn(*cell->gameObject());
  }
}

}  // namespace Game
