#pragma once
// engine::Scene — a named set of root objects, owned by the runtime. Scenes are made and
// unloaded through the scene manager (engine/scene); the runtime keeps them in load order,
// which is also the hierarchy order across scenes.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  // Loaded scenes' objects count as active in the hierarchy (runs no callbacks by itself).
  void SetLoaded(bool loaded);

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class GameObject;
  friend class Transform;
  friend class Lifecycle;
  friend class Runtime;
  std::string name_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
