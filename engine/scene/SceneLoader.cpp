#include "engine/scene/SceneLoader.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneFile.h"

namespace engine {

SceneLoader::SceneLoader() {
  Runtime& runtime = Runtime::Get();
  runtime.AddHook(FramePhase::SceneLoads, [this] { Process(); });
  runtime.AddHook(FramePhase::Render, [this] { Finish(); });
}

AsyncOperation SceneLoader::Queue(bool load, const std::string& name, LoadSceneMode mode) {
  Request r{load, name, mode, AsyncOperation{}, Time::frameCount(), {}};
  AsyncOperation operation = r.operation;
  queue_.push_back(std::move(r));
  return operation;
}

void SceneLoader::Process() {
  // Requests made during this frame (by a completion listener, say) wait for the next one.
  long long frame = Time::frameCount();
  while (!queue_.empty() && queue_.front().frame < frame) {
    Request r = std::move(queue_.front());
    queue_.pop_front();
    if (r.load)
      Load(r);
    else
      Unload(r);
    finishing_.push_back(std::move(r));
  }
}

void SceneLoader::Finish() {
  // The removed scenes' objects are gone by now (end-of-frame destruction ran before this phase).
  for (Request& r : std::exchange(finishing_, {})) {
    for (const std::string& name : r.unloaded) {
      Guarded("sceneUnloaded", nullptr, [&] { sceneUnloaded.Raise(name); });
    }
    r.operation.Complete();
  }
  if (!queue_.empty()) Runtime::Get().KeepAwake("scene loads");
}

void SceneLoader::Remove(Scene* scene, Request& request) {
  Runtime& runtime = Runtime::Get();
  // Deleted with the end-of-frame destruction; until then nothing of it counts as loaded.
  request.unloaded.push_back(scene->name());
  runtime.RemoveScene(scene);
  scene->SetLoaded(false);
  if (runtime.activeScene() == scene) {
    Scene* persistent = runtime.persistentScene();  // made on first use: not inside the walk
    for (auto& s : runtime.scenes()) {
      if (s.get() != persistent && s->isLoaded()) {
        runtime.SetActiveScene(s.get());
        break;
      }
    }
  }
}

void SceneLoader::Load(Request& r) {
  if (!Project::Current().Contains(r.name)) {
    Log::Error("LoadSceneAsync: scene '{}' is not in the build (content/project.json \"scenes\")", r.name);
    return;
  }
  std::vector<std::unique_ptr<GameObject>> roots;
  if (!ReadSceneFile(r.name, roots)) return;

  Runtime& runtime = Runtime::Get();
  if (r.mode == LoadSceneMode::Single) {
    std::vector<Scene*> others;
    Scene* persistent = runtime.persistentScene();  // made on first use: not inside the walk
    for (auto& s : runtime.scenes()) {
      if (s.get() != persistent && s->isLoaded()) others.push_back(s.get());
    }
    for (Scene* s : others) Remove(s, r);
  }

  // Placed while the scene is not yet loaded, so that no Awake runs before every object exists.
  Scene* scene = runtime.CreateScene(r.name);
  scene->SetLoaded(false);
  std::vector<std::pair<GameObject*, std::shared_ptr<Life>>> placed;
  for (auto& root : roots) {
    GameObject* o = GameObject::Place(std::move(root), nullptr, scene);
    placed.emplace_back(o, o->life());
  }
  scene->SetLoaded(true);
  if (r.mode == LoadSceneMode::Single || !runtime.activeScene()->isLoaded()) runtime.SetActiveScene(scene);
  for (auto& [root, life] : placed) {
    if (life->alive) Lifecycle::Sync(*root);
  }
  Guarded("sceneLoaded", nullptr, [&] { sceneLoaded.Raise(scene, r.mode); });
}

void SceneLoader::Unload(Request& r) {
  Runtime& runtime = Runtime::Get();
  Scene* persistent = runtime.persistentScene();  // made on first use: not inside the walk
  for (auto& s : runtime.scenes()) {
    if (s->name() == r.name && s.get() != persistent && s->isLoaded()) {
      Remove(s.get(), r);
      return;
    }
  }
  Log::Error("UnloadSceneAsync: scene '{}' is not loaded", r.name);
}

}  // namespace engine
