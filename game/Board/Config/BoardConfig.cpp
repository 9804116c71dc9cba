/*
 * Registers the default board's fields and validates the board size as it is loaded.
 */
#include "game/Board/Config/BoardConfig.h"

#include <fmt/format.h>

#include "engine/data/TypeRegistry.h"
#include "game/Board/Views/BoardCell.h"

ENGINE_REGISTER(Game::BoardConfig);

namespace Game {

void BoardConfig::Describe(engine::Fields<BoardConfig> f) {
  f.Add("defaultBoardSize", &BoardConfig::defaultBoardSize, &BoardConfig::CheckBoardSize);
  f.Add("emptyCellPrefab", &BoardConfig::emptyCellPrefab);
}

std::string BoardConfig::CheckBoardSize(const engine::Vector2Int& size) {
  // Both bounds are inclusive and each side is tested on its own: 7 x 6 passes, 1 x 6 fails on its
  // width.
  auto fits = [](int side) { return side >= kMinBoardSide && side <= kMaxBoardSide; };
  if (fits(size.x) && fits(size.y)) return {};
  return fmt::format("a board of {} x {} cells can't be played: each side must be {} to {} cells", size.x, size.y,
                     kMinBoardSide, kMaxBoardSide);
}

}  // namespace Game
