#include "game/Saves/Config/SaveKeys.h"

#include <fmt/format.h>

namespace Game {

std::string SaveKeys::TutorialKey(int level) { return fmt::format("tutorial_{}", level); }

}  // namespace Game
