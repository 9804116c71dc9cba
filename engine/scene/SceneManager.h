#pragma once
// engine::SceneManager — loading and unloading scenes of the build (Project.h), by name.
//
//   AsyncOperation op = SceneManager::LoadSceneAsync("Gameplay", LoadSceneMode::Additive);
//   co_await op;   // in a routine; or op.OnCompleted(...), op.isDone()
//
// Rules:
// - Requests are carried out in the scene load phase of a later frame (the first frame that begins
//   after the request), in request order; several may be in flight and run in the same frame.
//   Their operations complete at the end of that frame, after the end-of-frame destruction, in
//   request order. A request made during a frame's scene load phase or later waits a frame.
// - A load reads scenes/<name>.json, builds its objects, makes the scene and places its roots; then
//   every active object's Awake and OnEnable run (after all objects of the scene exist), then
//   sceneLoaded is raised. Start runs in the next frame.
// - Single mode first unloads every other scene except the persistent (DontDestroyOnLoad) one and
//   makes the new scene active; Additive keeps the others and the active scene (unless that one is
//   going away).
// - Unloading (by UnloadSceneAsync or a Single load) follows the end-of-frame rules: from the
//   request's frame on the scene no longer counts as loaded (GetSceneByName, sceneCount, object
//   lookups and updates skip it); its objects get OnDisable and, where Awake ran, OnDestroy with the
//   end-of-frame destruction of that frame, so after the new scene's Awake. sceneUnloaded is raised
//   with the scene's name once its objects are gone, just before the operation completes.
// - A scene that can't be loaded (not in project.json, missing or invalid file) or unloaded (not
//   loaded) is logged once; its operation still completes, with no scene made or removed (a failed
//   Single load unloads nothing). Errors inside a file are logged with file and JSON path, and the
//   rest of the scene loads.
// - The scene of an object is GameObject::scene().
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  static AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperation UnloadSceneAsync(const std::string& name);

  // The scene new objects go to.
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  // The first loaded scene called `name`, or null.
  static Scene* GetSceneByName(const std::string& name);
  // The loaded scenes in load order, without the persistent scene.
  static int sceneCount();
  static Scene* GetSceneAt(int index);  // null (and an error) when out of range

  // Raised for the current runtime: after a scene's objects have awoken, and after a scene is gone.
  static Event<Scene*, LoadSceneMode>& sceneLoaded();
  static Event<std::string>& sceneUnloaded();
};

}  // namespace engine
