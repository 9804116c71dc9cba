#pragma once
// Game::LevelManager — which level the player is on, and the loading of level scenes.
//
// Ids. The absolute id counts every level ever reached (0 = the first level) and grows without
// end; the looped id is its index into the level list. With L levels and S = loopLevelID:
//   looped = a when a < L, else ((a - L) mod (L - S)) + S;     loop count = a div (L - S).
// (L = 10, S = 3: absolute 9 -> 9, 10 -> 3, 14 -> 7 with loop count 2.) A negative absolute id,
// stored or requested, is taken as 0. The saved "currentLevel" (read at creation) is written only
// by the level finish; nothing here stores it.
//
// Loading. Each level scene is loaded additively beside the core scenes and never made active. A
// load (LoadLevel, ForceLoadLevel, Restart, LoadCustomModeLevel) is a routine:
//   1. it waits until the loads requested before it have finished (loads run one at a time, in
//      request order, so two level scenes are never loaded at once);
//   2. the current level becomes the previous one, the requested level the current one;
//   3. LevelLoading(n) is raised;
//   4. when there was a previous level: ObjectPoolManager::Clean(), then its scene is unloaded
//      and awaited (the first load unloads nothing; Restart unloads and reloads the same scene);
//   5. the new scene is loaded and awaited (its objects exist and have run their creation steps);
//   6. LevelLoaded(n) is raised;
//   7. LoadLevel and Restart then set the state (GameStateManager::ChangeState(target)) and the
//      result None; ForceLoadLevel and LoadCustomModeLevel change no state.
// n is the looped id of the listed level for LoadLevel, and the current looped id for the others.
// Routines returned here run on the level manager: `m.StartCoroutine(m.LoadLevel(2, Gameplay))`,
// or `co_await` them inside another routine. The other commands start their routine themselves.
//
// Start (first frame): loads the saved level with target MainMenu, or, when the list's
// forcedLevelEditor names a scene, that level without a state change.
//
// A level list that is missing or invalid (LevelsListConfig::Problem) is refused: each refused
// request logs an error and loads nothing; the ids stay 0.
#include <deque>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "game/GameState/GameState.h"
#include "game/Levels/Config/LevelConfig.h"
#include "game/Utils/Singleton.h"

namespace Game {

class LevelsListConfig;

class LevelManager : public Singleton<LevelManager> {
 public:
  static inline engine::Event<int> LevelLoading;
  static inline engine::Event<int> LevelLoaded;

  // The level being loaded or played; null before the first load begins.
  const LevelConfig* GetCurrentLevelConfig() const { return _currentLevelConfig ? &*_currentLevelConfig : nullptr; }
  int GetAbsoluteLevelID() const { return _absoluteLevelID; }
  int GetLoopedLevelID() const { return _loopedLevelID; }
  int GetLoopCount() const;
  LevelsListConfig* levelsListConfig() const { return _levelsListConfig.get(); }
  // True while a load runs or waits.
  bool IsLoading() const { return !_loadQueue.empty(); }

  void CalculateLevelIDs(int absolutLevelID);

  engine::Routine LoadLevel(int levelNumber, GameState targetGameState);
  engine::Routine ForceLoadLevel(LevelConfig config);
  engine::Routine Restart(GameState targetGameState);
  engine::Routine LoadCustomModeLevel(LevelConfig customLevel);

  // Ids from absolute + 1, then LoadLevel(looped id, target).
  void NextLevel(GameState targetGameState);
  // Starts Restart(target).
  void RestartLevel(GameState targetGameState);
  // LoadLevel(looped id, target): back from a custom (arena) level to the campaign level.
  void RestartDefaultModeLevel(GameState targetGameState);
  // Ids from levelID, then LoadLevel(looped id, the current state).
  void LoadLevelNumber(int levelID);

  static void Describe(engine::Fields<LevelManager> f);

 protected:
  void OnAwake() override;
  void Start() override;

 private:
  // This routine's place in the load queue, held for its whole life (left when it ends or stops).
  class LoadTurn {
   public:
    explicit LoadTurn(LevelManager& manager);
    ~LoadTurn();
    LoadTurn(const LoadTurn&) = delete;
    LoadTurn& operator=(const LoadTurn&) = delete;
    bool Mine() const { return _manager._loadQueue.front() == _id; }

   private:
    LevelManager& _manager;
    unsigned long long _id;
  };

  bool ListUsable(const char* request) const;
  void StartLoad(int levelNumber, GameState targetGameState);
  engine::Routine WaitForTurn(const LoadTurn& turn);
  engine::Routine LoadForced(LevelConfig config);
  engine::Routine LoadLevelAsync(int n, std::string sceneName);

  engine::Ref<LevelsListConfig> _levelsListConfig;
  int _absoluteLevelID = 0;
  int _loopedLevelID = 0;
  std::optional<LevelConfig> _currentLevelConfig;
  std::optional<LevelConfig> _previousLevelConfig;
  std::deque<unsigned long long> _loadQueue;
  unsigned long long _lastLoadID = 0;
};

}  // namespace Game
