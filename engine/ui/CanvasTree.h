#pragma once
// engine::CanvasTree — the objects below a root canvas, listed once with the UI components the
// canvas's passes read, so those passes walk a list instead of asking every object for its
// components each frame.
//
// The list is in hierarchy order, parents first; each entry knows its parent's entry and where
// its subtree ends. It is built again when the shape of the canvas's subtree changed
// (Transform::shapeVersion: objects added, moved, reordered or destroyed, components added or
// removed), so it never holds a component that is gone.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class CanvasGroup;
class GameObject;
class Graphic;
class LayoutGroup;
class RectTransform;
class ScrollRect;

class CanvasTree {
 public:
  struct Entry {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    ScrollRect* scroll = nullptr;  // the first
    int parent = -1;               // index of the parent's entry; -1 for the root
    int end = 0;                   // one past the last entry of the subtree
    int groupsBegin = 0, groupsEnd = 0;
    int graphicsBegin = 0, graphicsEnd = 0;
  };

  // The list for `root` as it now is.
  const std::vector<Entry>& Current(GameObject& root);

  // An entry's CanvasGroups and Graphics, in component order.
  std::span<CanvasGroup* const> canvasGroups(const Entry& e) const {
    return {canvasGroups_.data() + e.groupsBegin, canvasGroups_.data() + e.groupsEnd};
  }
  std::span<Graphic* const> graphics(const Entry& e) const {
    return {graphics_.data() + e.graphicsBegin, graphics_.data() + e.graphicsEnd};
  }

 private:
  void Add(GameObject& object, int parent);

  std::vector<Entry> entries_;
  std::vector<CanvasGroup*> canvasGroups_;
  std::vector<Graphic*> graphics_;
  GameObject* root_ = nullptr;
  std::uint64_t version_ = 0;
};

}  // namespace engine
