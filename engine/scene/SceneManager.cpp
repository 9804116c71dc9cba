/*
 * A static front for the current runtime: loads and unloads go into the SceneLoader service's
 * queue, while the active scene is read and set on the Runtime directly. The lookups share
 * LoadedScenes, which builds a new list per call, so indices can shift as scenes come and go.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

SceneLoader& Loader() { return Runtime::Get().Service<SceneLoader>(); }

std::vector<Scene*> LoadedScenes() {
  Runtime& runtime = Runtime::Get();
  // Fetched before the loop: it is made on first use, which would change the list being walked.
  Scene* persistent = runtime.persistentScene();
  std::vector<Scene*> out;
  for (auto& s : runtime.scenes()) {
    if (s.get() != persistent && s->isLoaded()) out.push_back(s.get());
  }
  return out;
}

}  // namespace

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  return Loader().Queue(true, name, mode);
}

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) {
  // The mode is a filler; SceneLoader doesn't read it for an unload.
  return Loader().Queue(false, name, LoadSceneMode::Additive);
}

Scene* SceneManager::GetActiveScene() { return Runtime::Get().activeScene(); }

bool SceneManager::SetActiveScene(Scene* scene) { return Runtime::Get().SetActiveScene(scene); }

Scene* SceneManager::GetSceneByName(const std::string& name) {
  for (Scene* s : LoadedScenes()) {
    if (s->name() == name) return s;
  }
  return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(LoadedScenes().size()); }

Scene* SceneManager::GetSceneAt(int index) {
  // One snapshot serves both the range check and the access.
  auto scenes = LoadedScenes();
  if (index < 0 || index >= static_cast<int>(scenes.size())) {
    Log::Error("GetSceneAt({}): there are {} scenes", index, scenes.size());
    return nullptr;
  }
  return scenes[index];
}

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return Loader().sceneLoaded; }

Event<std::string>& SceneManager::sceneUnloaded() { return Loader().sceneUnloaded; }

}  // namespace engine
