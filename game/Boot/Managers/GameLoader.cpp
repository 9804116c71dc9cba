/*
 * Boots the game as a chain of load completions rather than a loop. Awake starts load 0; each
 * completion checks its scene, moves the bar and asks for the next load, until BootScenesLoaded
 * activates a scene, raises GameLoaded and fades the overlay out. A scene that fails the check
 * ends the chain, because the callback returns before asking for another.
 */
#include "game/Boot/Managers/GameLoader.h"

#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/TypeRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/Utils/MirovanExtensionMethods.h"

ENGINE_REGISTER(Game::GameLoader);

namespace Game {

void GameLoader::Describe(engine::Fields<GameLoader> f) {
  f.Add("coreScene", &GameLoader::coreScene);
  f.Add("scenesToLoad", &GameLoader::scenesToLoad);
  f.Add("sceneToActivate", &GameLoader::sceneToActivate);
  f.Add("loadingScreen", &GameLoader::loadingScreen);
  f.Add("progressBar", &GameLoader::progressBar);
}

void GameLoader::Awake() {
  engine::Localization::Get().Load(engine::Content::root());
  MirovanExtensionMethods::SetActive(*loadingScreen, true);
  progressBar->SetFillAmount(0);
  LoadBootScene(0);
}

void GameLoader::SetProgress(int loaded) {
  // The + 1 counts the core scene: with three listed scenes the fill goes 0.25, 0.5, 0.75, 1. The
  // casts keep the division from truncating to 0.
  progressBar->SetFillAmount(static_cast<float>(loaded) / static_cast<float>(scenesToLoad.size() + 1));
}

bool GameLoader::Loaded(const SceneConfig& scene) {
  // Success is judged by finding the scene by name once the load has completed, not by a result of
  // the operation.
  if (engine::SceneManager::GetSceneByName(scene.sceneName)) return true;
  engine::Log::Error("GameLoader on '{}': the boot scene '{}' could not be loaded (see above); quitting", name(),
                     scene.sceneName);
  engine::Runtime::Get().RequestQuit(1);
  return false;
}

void GameLoader::LoadBootScene(size_t index) {
  // Index 0 is the core scene and index i the listed scene i - 1, so the last valid index equals
  // scenesToLoad.size().
  const SceneConfig& scene = index == 0 ? coreScene : scenesToLoad[index - 1];
  // The completion may run after the loader is destroyed; the Ref lets it notice, where a plain
  // `this` would dangle.
  engine::Ref<GameLoader> self(this);
  engine::SceneManager::LoadSceneAsync(scene.sceneName, engine::LoadSceneMode::Additive).OnCompleted([self, index] {
    if (!self) return;
    const SceneConfig& loaded = index == 0 ? self->coreScene : self->scenesToLoad[index - 1];
    if (!self->Loaded(loaded)) return;
    self->SetProgress(static_cast<int>(index) + 1);
    if (index < self->scenesToLoad.size())
      self->LoadBootScene(index + 1);
    else
      self->BootScenesLoaded();
  });
}

void GameLoader::BootScenesLoaded() {
  if (engine::Scene* active = engine::SceneManager::GetSceneByName(sceneToActivate.sceneName)) {
    engine::SceneManager::SetActiveScene(active);
  } else {
    engine::Log::Error("GameLoader on '{}': the scene to activate, '{}', is not loaded", name(),
                       sceneToActivate.sceneName);
  }

  // Raised even when the scene to activate was not found, so listeners cannot take the active
  // scene for granted.
  GameLoaded.Raise();

  // Copied before the fade so that the completion needs nothing from the loader itself.
  const std::string ownScene = gameObject()->scene()->name();
  engine::UiTweens::Fade(&*loadingScreen, 0, kFadeTime).OnComplete([ownScene] {
    engine::SceneManager::UnloadSceneAsync(ownScene);
  });
}

}  // namespace Game
