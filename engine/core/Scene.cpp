/*
 * Switches a scene's loaded flag and hands out its roots as plain pointers, while the scene keeps
 * owning them.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace engine {

// Defined here because destroying roots_ needs GameObject complete.
Scene::~Scene() = default;

void Scene::SetLoaded(bool loaded) {
  loaded_ = loaded;
  Lifecycle::NoteChange();
  for (auto& root : roots_) Lifecycle::RefreshActive(*root);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

}  // namespace engine
