#pragma once
// Game::GameState — the top-level state of the game; Game::GameResult — the result of the last
// level. Content names them by enumerator.
#include "engine/data/EnumNames.h"

namespace Game {

enum class GameState { None = 0, MainMenu = 1, Gameplay = 2, GameOver = 3 };
enum class GameResult { None = 0, Success = 1, Failure = 2 };

}  // namespace Game

ENGINE_ENUM(Game::GameState, None, MainMenu, Gameplay, GameOver);
ENGINE_ENUM(Game::GameResult, None, Success, Failure);
