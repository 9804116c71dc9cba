#include "game/Dev/DevBoardLoader.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/GameState/Managers/GameStateManager.h"

ENGINE_REGISTER(Game::DevBoardLoader);

namespace Game {

void DevBoardLoader::Describe(engine::Fields<DevBoardLoader> f) {
  f.Add("coreScene", &DevBoardLoader::coreScene);
  f.Add("levelScene", &DevBoardLoader::levelScene);
}

void DevBoardLoader::Awake() { StartCoroutine(Load(), "DevBoardLoader.Load"); }

engine::Routine DevBoardLoader::Load() {
  engine::Log::Info("DevBoardLoader: development path into '{}' (goes when the start-combat button lands)",
                    levelScene.sceneName);
  engine::AsyncOperation core = engine::SceneManager::LoadSceneAsync(coreScene.sceneName, engine::LoadSceneMode::Additive);
  co_await core;
  if (engine::Scene* active = engine::SceneManager::GetSceneByName(coreScene.sceneName)) {
    engine::SceneManager::SetActiveScene(active);
  }
  engine::AsyncOperation level =
      engine::SceneManager::LoadSceneAsync(levelScene.sceneName, engine::LoadSceneMode::Additive);
  co_await level;
  GameStateManager::instance->ChangeState(GameState::Gameplay);
  GameModeManager::instance->ChangeGameMode(GameMode::Combat);
}

}  // namespace Game
