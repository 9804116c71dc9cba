#pragma once
// engine::SceneLoader — the runtime service behind SceneManager: the queue of scene loads and
// unloads. Requests are carried out in the runtime's FramePhase::SceneLoads hook and completed, in
// request order, in its FramePhase::Render hook, which runs after the end-of-frame destruction.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class SceneLoader {
 public:
  SceneLoader();

  AsyncOperation Queue(bool load, const std::string& name, LoadSceneMode mode);

  Event<Scene*, LoadSceneMode> sceneLoaded;
  Event<std::string> sceneUnloaded;

 private:
  struct Request {
    bool load;
    std::string name;
    LoadSceneMode mode;
    AsyncOperation operation;
    long long frame;                    // frameCount when requested; carried out in a later frame
    std::vector<std::string> unloaded;  // scenes this request removed, announced when it completes
  };
  void Process();
  void Finish();
  void Load(Request& request);
  void Unload(Request& request);
  void Remove(Scene* scene, Request& request);

  std::deque<Request> queue_;
  std::vector<Request> finishing_;  // carried out this frame, completed at its end
};

}  // namespace engine
