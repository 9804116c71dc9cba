#pragma once
// Internal: the rules that turn hierarchy changes into life-cycle callbacks. Used by
// GameObject, Component and Runtime; not for game code.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;

class Lifecycle {
 public:
  // Brings every component of `root`'s subtree in line with its activity: Awake where it is
  // newly active, then OnEnable or OnDisable; stops routines of objects no longer active.
  static void Sync(GameObject& root);
  static void SyncComponent(Component& component);

  // Deletes `object` now (end of frame): OnDisable where enabled, then OnDestroy where Awake
  // ran, for the whole subtree in hierarchy order; then unlinks and frees it.
  static void DestroyNow(GameObject& object);
  static void DestroyNow(Component& component);

  // Components of active objects of all loaded scenes, in hierarchy order, but for those that
  // started and whose class overrides neither Update nor LateUpdate.
  static void Collect(std::vector<Component*>& out);
  // Counts the changes of what Collect finds: an object placed, destroyed, moved in the hierarchy
  // or among its siblings, activated or deactivated; a component added, freed or started; a scene
  // made, loaded, unloaded or removed. A list collected at one count is what a fresh walk finds
  // for as long as the count stays.
  static std::uint64_t changes() { return changes_; }
  static void NoteChange() { ++changes_; }
  // Adds `delta` to the count of collected components below `from` and up its parents, so the
  // walk above leaves out subtrees that hold none (most of a scene's interface).
  static void CountFramed(GameObject* from, int delta);
  static bool IsFramed(const Component& c);
  static void RunStart(Component& c);
  static void RunUpdate(Component& c);
  static void RunLateUpdate(Component& c);

  // Moves a root object to the end of another scene's roots.
  static void MoveRoot(GameObject& root, Scene& to);
  // Takes `object` out of its parent's children or its scene's roots.
  static std::unique_ptr<GameObject> Detach(GameObject& object);

  // Marks `root`, its descendants and all their components as being destroyed.
  static void MarkDestroying(GameObject& root);
  // Recomputes the cached activeInHierarchy of `root`'s subtree from its parent (or its scene).
  // Every change of activity, parent or scene state calls it; Sync does first.
  static void RefreshActive(GameObject& root);

 private:
  // OnEnable with the component's listenings joined first; OnDisable with them left after.
  static void Enable(Component& c);
  static void Disable(Component& c);
  template <typename F>
  static void Walk(GameObject& root, F&& visit);
  static void RefreshOne(GameObject& o);

  static inline std::uint64_t changes_ = 0;
};

}  // namespace engine
