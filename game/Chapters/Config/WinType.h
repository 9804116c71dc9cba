#pragma once
// Game::WinType — the flash shown with a passive day event's log entry.
#include "engine/data/EnumNames.h"

namespace Game {

enum class WinType { none = 0, bigwin = 1, minorwin = 2, badluck = 3 };

}  // namespace Game

ENGINE_ENUM(Game::WinType, none, bigwin, minorwin, badluck);
