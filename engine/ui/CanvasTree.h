#pragma once
// engine::CanvasTree — the objects below a root canvas, listed once with the UI components the
// canvas's passes read, so those passes walk a list instead of asking every object for its
// components each frame.
//
// The list is in hierarchy order, parents first; each entry knows its parent's entry and where
// its subtree ends. It is brought up to date when the shape of the canvas's subtree changed
// (Transform::shapeVersion: objects added, moved, reordered or destroyed, components added or
// removed), so it never holds a component that is gone. Only the subtrees whose shape changed are
// walked again: the entries of a child subtree listed before with the same shape stamp (stamps
// are unique across transforms, so an object made where a freed one was never matches it) are
// copied from the previous list.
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
    std::uint64_t shape = 0;  // the object's shapeVersion when listed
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
  // Lists `object` and its subtree under the entry `parent`; `old` is the object's entry in the
  // previous list (-1: none), whose unchanged child subtrees are copied.
  void Add(GameObject& object, int parent, int old);
  // Copies the previous list's subtree at `old` under the entry `parent`.
  void Copy(int old, int parent);
  // The entry of `child` among the children of the previous list's entry `old`, looking from
  // `cursor` on first (children mostly keep their order); -1 when it has none.
  int FindOld(int old, const GameObject* child, int& cursor) const;

  std::vector<Entry> entries_, old_;
  std::vector<CanvasGroup*> canvasGroups_, oldGroups_;
  std::vector<Graphic*> graphics_, oldGraphics_;
  GameObject* root_ = nullptr;
};

}  // namespace engine
