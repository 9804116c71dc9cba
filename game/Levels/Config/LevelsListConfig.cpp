/*
 * Maps the level list's data fields and checks the list. OnLoaded logs what Problem finds but does
 * not reject the asset, so code that indexes the levels has to ask again.
 */
#include "game/Levels/Config/LevelsListConfig.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::LevelsListConfig);

namespace Game {

void LevelsListConfig::Describe(engine::Fields<LevelsListConfig> f) {
  f.Add("levels", &LevelsListConfig::levels);
  f.Add("loopLevelID", &LevelsListConfig::loopLevelID);
  f.Add("forcedLevelEditor", &LevelsListConfig::forcedLevelEditor);
}

std::string LevelsListConfig::Problem() const {
  if (levels.empty()) return "it has no levels";
  const int count = static_cast<int>(levels.size());
  // A loopLevelID below count keeps count - loopLevelID at 1 or more, and LevelManager divides by
  // that difference.
  if (loopLevelID < 0 || loopLevelID >= count) {
    return fmt::format("loopLevelID {} is not in 0..{} (the level count is {})", loopLevelID, count - 1, count);
  }
  return {};
}

void LevelsListConfig::OnLoaded() {
  const std::string problem = Problem();
  if (!problem.empty()) engine::Log::Error("LevelsListConfig '{}': {}", name(), problem);
}

}  // namespace Game
