#pragma once
// Game::GameMode — on the map between fights (Story) or inside a fight (Combat).
#include "engine/data/EnumNames.h"

namespace Game {

enum class GameMode { Story = 0, Combat = 1 };

}  // namespace Game

ENGINE_ENUM(Game::GameMode, Story, Combat);
