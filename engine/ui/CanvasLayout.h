#pragma once
// engine::CanvasLayout — the layout pass of one root canvas (Canvas.h).
//
// It keeps the objects below the canvas in a list, parents first, each with its RectTransform
// and LayoutGroup, and looks them up again only when the hierarchy's shape changed
// (Transform::shapeVersion). A pass walks the list: a layout group in an active object is
// arranged when anything it reads differs from what it left after its last arrangement
// (LayoutGroup::ArrangeWhenChanged), then every RectTransform is placed within its parent's
// rectangle as just placed. Placing an unchanged rectangle writes nothing, so the Transforms'
// world values stay kept.
#include <cstdint>
#include <vector>

#include "engine/render/Rect.h"

namespace engine {

class GameObject;
class LayoutGroup;
class RectTransform;

class CanvasLayout {
 public:
  // Places everything below `root`, the canvas's object.
  void Run(GameObject& root);

 private:
  struct Entry {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    LayoutGroup* group = nullptr;
    int parent = -1;  // index of the parent's entry; -1 for the root
    int end = 0;      // one past the last entry of the subtree
  };
  void Build(GameObject& root);
  void Add(GameObject& object, int parent);

  std::vector<Entry> entries_;
  std::vector<Rect> rects_;               // per entry, as placed by this pass
  std::vector<bool> active_;              // per entry: active in the hierarchy this pass
  std::vector<RectTransform*> children_;  // scratch: a group's children
  std::uint64_t version_ = 0;
  bool built_ = false;
};

}  // namespace engine
