/*
 * Brings a board straight into combat through one coroutine started in Awake. Load brings in the
 * core scene first, then either hands over to LoadCampaignFight or loads a bare level scene. Each
 * path awaits its scene before touching the managers, and enters Gameplay before Combat.
 */
#include "game/Dev/DevBoardLoader.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/Chapters/Config/ChapterConfig.h"
#include "game/Chapters/Config/DayEvents.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Managers/LevelManager.h"

ENGINE_REGISTER(Game::DevBoardLoader);

namespace Game {

void DevBoardLoader::Describe(engine::Fields<DevBoardLoader> f) {
  f.Add("coreScene", &DevBoardLoader::coreScene);
  f.Add("campaignScene", &DevBoardLoader::campaignScene);
  f.Add("levelScene", &DevBoardLoader::levelScene);
}

void DevBoardLoader::Awake() { StartCoroutine(Load(), "DevBoardLoader.Load"); }

engine::Routine DevBoardLoader::Load() {
  engine::AsyncOperation core = engine::SceneManager::LoadSceneAsync(coreScene.sceneName, engine::LoadSceneMode::Additive);
  co_await core;
  // The lookup gives null when the core scene did not load; the active scene then stays as it was.
  if (engine::Scene* active = engine::SceneManager::GetSceneByName(coreScene.sceneName)) {
    engine::SceneManager::SetActiveScene(active);
  }
  if (!campaignScene.sceneName.empty()) {
    co_await LoadCampaignFight();
    co_return;
  }
  engine::Log::Info("DevBoardLoader: development path onto the board of '{}'", levelScene.sceneName);
  engine::AsyncOperation level =
      engine::SceneManager::LoadSceneAsync(levelScene.sceneName, engine::LoadSceneMode::Additive);
  co_await level;
  GameStateManager::instance->ChangeState(GameState::Gameplay);
  GameModeManager::instance->ChangeGameMode(GameMode::Combat);
}

engine::Routine DevBoardLoader::LoadCampaignFight() {
  engine::Log::Info("DevBoardLoader: development path into the saved level's first fight");
  engine::AsyncOperation campaign =
      engine::SceneManager::LoadSceneAsync(campaignScene.sceneName, engine::LoadSceneMode::Additive);
  co_await campaign;
  // The level manager may not exist yet when the scene load ends, so the loop polls once per frame
  // for both its instance and the end of its loading.
  engine::NextFrame frame;
  while (!LevelManager::instance || LevelManager::instance->IsLoading()) co_await frame;
  GameStateManager::instance->ChangeState(GameState::Gameplay);
  ChapterManager& chapter = *ChapterManager::instance;
  const ChapterConfig* config = chapter.CurrentChapter();
  const int days = config ? static_cast<int>(config->days.size()) : 0;
  // At most one FinishDay per configured day, so a chapter without a fight cannot loop forever.
  // With the fight two days ahead, FinishDay runs twice; without a config the limit is 0 and no
  // day is finished.
  for (int d = 0; d < days && !dynamic_cast<CombatEvent*>(chapter.dayEvent()); ++d) chapter.FinishDay();
  // The loop also ends when its day limit is used up, so the event is tested again before Combat
  // is entered.
  if (!dynamic_cast<CombatEvent*>(chapter.dayEvent())) {
    engine::Log::Error("DevBoardLoader: the saved level's chapter has no fight");
    co_return;
  }
  GameModeManager::instance->ChangeGameMode(GameMode::Combat);
}

}  // namespace Game
