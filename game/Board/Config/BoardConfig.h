#pragma once
// Game::BoardConfig — the board a level gets when it authors none: `defaultBoardSize` columns (x)
// by rows (y) of cells taken from the pool of `emptyCellPrefab`.
//
//   {"type": "BoardConfig", "name": "BoardConfig", "defaultBoardSize": [7, 6],
//    "emptyCellPrefab": {"template": "BoardCell"}}
//
// A fight is played on boards of kMinBoardSide to kMaxBoardSide cells a side: 2 x 2 is the
// smallest board on which a link runs in every direction (a thinner one often holds no link at
// all and the fight could not go on); beyond 20 a side the gems are too small to touch and the
// grid's memory grows with the square. A size outside these bounds is a load error at
// "defaultBoardSize" and the default size is kept.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"

namespace Game {

class BoardCell;

class BoardConfig : public engine::Asset {
 public:
  static constexpr int kMinBoardSide = 2;
  static constexpr int kMaxBoardSide = 20;
  // "" for a playable size, else why it is not.
  static std::string CheckBoardSize(const engine::Vector2Int& size);

  engine::Vector2Int defaultBoardSize{7, 6};
  engine::Ref<BoardCell> emptyCellPrefab;

  static void Describe(engine::Fields<BoardConfig> f);
};

}  // namespace Game
