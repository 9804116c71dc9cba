#pragma once
// Game::BoardConfig — the board a level gets when it authors none: `defaultBoardSize` columns (x)
// by rows (y) of cells taken from the pool of `emptyCellPrefab`.
//
//   {"type": "BoardConfig", "name": "BoardConfig", "defaultBoardSize": [7, 6],
//    "emptyCellPrefab": {"template": "BoardCell"}}
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"

namespace Game {

class BoardCell;

class BoardConfig : public engine::Asset {
 public:
  engine::Vector2Int defaultBoardSize{7, 6};
  engine::Ref<BoardCell> emptyCellPrefab;

  static void Describe(engine::Fields<BoardConfig> f);
};

}  // namespace Game
