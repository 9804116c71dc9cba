#pragma once
// Game::CellState — what a board cell is: a hole (None: never shown, never holds a gem), a shown
// cell without a gem (Empty) or with one (Full). Content names them by enumerator.
#include "engine/data/EnumNames.h"

namespace Game {

enum class CellState { None = 0, Empty = 1, Full = 2 };

}  // namespace Game

ENGINE_ENUM(Game::CellState, None, Empty, Full);
