/*
 * Works out which level the player is on and swaps level scenes one load at a time. The public
 * commands start or return routines; each load takes a LoadTurn, waits until it is at the front of
 * _loadQueue, shifts the current config to the previous one and ends in LoadLevelAsync, which does
 * the unloading and loading. The turn is given back when the routine ends, which lets the next
 * load begin. The ids are set before a load is requested and are not changed by the load itself.
 */
#include "game/Levels/Managers/LevelManager.h"

#include <algorithm>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Config/LevelsListConfig.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::LevelManager);

namespace Game {

void LevelManager::Describe(engine::Fields<LevelManager> f) {
  Singleton::Describe(f);
  f.Add("_levelsListConfig", &LevelManager::_levelsListConfig);
}

LevelManager::LoadTurn::LoadTurn(LevelManager& manager) : _manager(manager), _id(++manager._lastLoadID) {
  _manager._loadQueue.push_back(_id);
}

LevelManager::LoadTurn::~LoadTurn() {
  auto& queue = _manager._loadQueue;
  // Removes by id instead of popping the front, because a routine stopped while still waiting may
  // stand anywhere in the queue. A leftover id would block all later loads.
  queue.erase(std::remove(queue.begin(), queue.end(), _id), queue.end());
}

void LevelManager::OnAwake() {
  // The ids must be ready before Start, which passes _loopedLevelID to the first load.
  CalculateLevelIDs(DataManager::GetInt(SaveKeys::currentLevel, 0));
  SetStatus(Status::Ready);
}

void LevelManager::Start() {
  if (!ListUsable("the first level load")) return;
  const LevelConfig& forced = _levelsListConfig->forcedLevelEditor;
  if (forced.scene.sceneName.empty()) {
    StartLoad(_loopedLevelID, GameState::MainMenu);
  } else {
    StartCoroutine(ForceLoadLevel(forced), "LevelManager.ForceLoadLevel");
  }
}

bool LevelManager::ListUsable(const char* request) const {
  if (!_levelsListConfig) {
    engine::Log::Error("LevelManager on '{}': {} is refused: no level list is set", name(), request);
    return false;
  }
  // The text is fetched instead of calling IsValid because the log line needs the reason.
  const std::string problem = _levelsListConfig->Problem();
  if (!problem.empty()) {
    engine::Log::Error("LevelManager on '{}': {} is refused: the level list '{}' is invalid: {}", name(), request,
                       _levelsListConfig->name(), problem);
    return false;
  }
  return true;
}

void LevelManager::CalculateLevelIDs(int absolutLevelID) {
  _absoluteLevelID = std::max(absolutLevelID, 0);
  if (!_levelsListConfig || !_levelsListConfig->IsValid()) {
    // Without a usable list there is nothing to index; the absolute id is still kept.
    _loopedLevelID = 0;
    return;
  }
  const int count = static_cast<int>(_levelsListConfig->levels.size());
  const int loopStart = _levelsListConfig->loopLevelID;
  // With 5 levels and loopStart 2, absolute 4 stays 4, 5 gives 0 % 3 + 2 = 2, 6 gives 3 and 8 is
  // back at 2. A valid list keeps the divisor at 1 or more.
  _loopedLevelID =
      _absoluteLevelID < count ? _absoluteLevelID : (_absoluteLevelID - count) % (count - loopStart) + loopStart;
}

int LevelManager::GetLoopCount() const {
  if (!_levelsListConfig || !_levelsListConfig->IsValid()) return 0;
  const int loopLength = static_cast<int>(_levelsListConfig->levels.size()) - _levelsListConfig->loopLevelID;
  return _absoluteLevelID / loopLength;
}

void LevelManager::StartLoad(int levelNumber, GameState targetGameState) {
  StartCoroutine(LoadLevel(levelNumber, targetGameState), "LevelManager.LoadLevel");
}

void LevelManager::NextLevel(GameState targetGameState) {
  CalculateLevelIDs(_absoluteLevelID + 1);
  // The looped id is fixed at the request, so a load that has to wait still opens the level asked
  // for, even if the ids move on meanwhile.
  StartLoad(_loopedLevelID, targetGameState);
}

void LevelManager::RestartLevel(GameState targetGameState) {
  StartCoroutine(Restart(targetGameState), "LevelManager.Restart");
}

void LevelManager::RestartDefaultModeLevel(GameState targetGameState) { StartLoad(_loopedLevelID, targetGameState); }

void LevelManager::LoadLevelNumber(int levelID) {
  CalculateLevelIDs(levelID);
  // The target state is the one at the time of the call, not the one when the load gets its turn.
  StartLoad(_loopedLevelID, GameStateManager::instance->currentGameState());
}

engine::Routine LevelManager::WaitForTurn(const LoadTurn& turn) {
  if (turn.Mine()) co_return;
  // The lambda refers to the caller's LoadTurn, which stays alive because the caller is suspended
  // on this routine.
  auto mine = [&turn] { return turn.Mine(); };
  engine::WaitUntil wait(mine);
  co_await wait;
}

engine::Routine LevelManager::LoadLevel(int levelNumber, GameState targetGameState) {
  LoadTurn turn(*this);
  co_await WaitForTurn(turn);
  // Checked after the wait, just before the list is used. Each early co_return also destroys turn
  // and so frees the queue for the next load.
  if (!ListUsable("a level load")) co_return;
  const int count = static_cast<int>(_levelsListConfig->levels.size());
  if (levelNumber < 0 || levelNumber >= count) {
    engine::Log::Error("LevelManager on '{}': level {} is not in the list of {} levels", name(), levelNumber, count);
    co_return;
  }
  // On the very first load the current config is empty, so the previous one stays empty too and
  // LoadLevelAsync unloads nothing.
  _previousLevelConfig = _currentLevelConfig;
  _currentLevelConfig = _levelsListConfig->levels[levelNumber];
  const std::string sceneName = _currentLevelConfig->scene.sceneName;
  co_await LoadLevelAsync(levelNumber, sceneName);
  // The turn is still held here, so IsLoading() stays true and the next load cannot begin until
  // state and result have been set.
  GameStateManager::instance->ChangeState(targetGameState);
  GameStateManager::instance->ChangeGameResult(GameResult::None);
}

engine::Routine LevelManager::ForceLoadLevel(LevelConfig config) {
  LoadTurn turn(*this);
  co_await WaitForTurn(turn);
  co_await LoadForced(std::move(config));
}

// Takes no LoadTurn itself: ForceLoadLevel and Restart call it while holding theirs.
engine::Routine LevelManager::LoadForced(LevelConfig config) {
  _previousLevelConfig = _currentLevelConfig;
  _currentLevelConfig = std::move(config);
  const std::string sceneName = _currentLevelConfig->scene.sceneName;
  co_await LoadLevelAsync(_loopedLevelID, sceneName);
}

engine::Routine LevelManager::Restart(GameState targetGameState) {
  LoadTurn turn(*this);
  co_await WaitForTurn(turn);
  if (!_currentLevelConfig) {
    engine::Log::Error("LevelManager on '{}': nothing to restart, no level has been loaded", name());
    co_return;
  }
  // Calls LoadForced and not ForceLoadLevel, which would queue behind this routine's own turn and
  // wait for ever. The config is passed as a copy because LoadForced overwrites
  // _currentLevelConfig; previous and current then name the same scene.
  co_await LoadForced(*_currentLevelConfig);
  GameStateManager::instance->ChangeState(targetGameState);
  GameStateManager::instance->ChangeGameResult(GameResult::None);
}

engine::Routine LevelManager::LoadCustomModeLevel(LevelConfig customLevel) {
  // The turn is taken inside ForceLoadLevel; taking another one here would block it for good.
  co_await ForceLoadLevel(std::move(customLevel));
}

engine::Routine LevelManager::LoadLevelAsync(int n, std::string sceneName) {
  // Raised before the old scene is unloaded, while GetCurrentLevelConfig() already returns the new
  // level.
  LevelLoading.Raise(n);
  if (_previousLevelConfig) {
    if (ObjectPoolManager::instance) {
      ObjectPoolManager::instance->Clean();
    } else {
      engine::Log::Warning("LevelManager on '{}': no object pool manager to clean before the unload", name());
    }
    engine::AsyncOperation unload = engine::SceneManager::UnloadSceneAsync(_previousLevelConfig->scene.sceneName);
    // The unload is awaited before the new load starts, so two level scenes do not overlap, and a
    // restart does not load a scene that is still being removed.
    co_await unload;
  }
  engine::AsyncOperation load = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
  co_await load;
  LevelLoaded.Raise(n);
}

}  // namespace Game
