#include "game/Board/Config/BoardConfig.h"

#include "engine/data/TypeRegistry.h"
#include "game/Board/Views/BoardCell.h"

ENGINE_REGISTER(Game::BoardConfig);

namespace Game {

void BoardConfig::Describe(engine::Fields<BoardConfig> f) {
  f.Add("defaultBoardSize", &BoardConfig::defaultBoardSize);
  f.Add("emptyCellPrefab", &BoardConfig::emptyCellPrefab);
}

}  // namespace Game
