#pragma once
// Game::LevelsListConfig — the campaign's levels in play order, the index from which the list
// repeats once the player has passed its end, and an editor override of the starting level.
//
//   {"type": "LevelsListConfig", "name": "LevelsList", "loopLevelID": 1,
//    "levels": [{"scene": {"sceneName": "Level1"}, "chapterName": "...", "chapter": "Chapter1"}, ...],
//    "forcedLevelEditor": {"scene": {"sceneName": ""}}}
//
// Valid when there is at least one level and 0 <= loopLevelID < the number of levels. An invalid
// list is reported once when it loads (file and reason), and the level manager refuses to load
// levels from it (each refusal logged).
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "game/Levels/Config/LevelConfig.h"

namespace Game {

class LevelsListConfig : public engine::Asset {
 public:
  std::vector<LevelConfig> levels;
  int loopLevelID = 0;
  // When its scene name is not empty, the game starts in this level instead of the saved one.
  LevelConfig forcedLevelEditor;

  // Empty when the list is valid, else why not.
  std::string Problem() const;
  bool IsValid() const { return Problem().empty(); }

  void OnLoaded() override;
  static void Describe(engine::Fields<LevelsListConfig> f);
};

}  // namespace Game
