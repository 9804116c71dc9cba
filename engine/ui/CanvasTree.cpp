#include "engine/ui/CanvasTree.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

const std::vector<CanvasTree::Entry>& CanvasTree::Current(GameObject& root) {
  if (root_ == &root && version_ == root.transform()->shapeVersion()) return entries_;
  entries_.clear();
  canvasGroups_.clear();
  graphics_.clear();
  Add(root, -1);
  root_ = &root;
  version_ = root.transform()->shapeVersion();
  return entries_;
}

void CanvasTree::Add(GameObject& object, int parent) {
  Entry e{&object, nullptr, nullptr, nullptr, parent};
  e.groupsBegin = static_cast<int>(canvasGroups_.size());
  e.graphicsBegin = static_cast<int>(graphics_.size());
  const auto& components = object.components();
  for (size_t i = 1; i < components.size(); ++i) {  // the first is the Transform
    Component* c = components[i].get();
    if (!e.rect) e.rect = ComponentCast<RectTransform>(c);
    if (!e.layoutGroup) e.layoutGroup = ComponentCast<LayoutGroup>(c);
    if (!e.scroll) e.scroll = ComponentCast<ScrollRect>(c);
    if (auto* g = ComponentCast<CanvasGroup>(c)) canvasGroups_.push_back(g);
    if (auto* g = ComponentCast<Graphic>(c)) graphics_.push_back(g);
  }
  e.groupsEnd = static_cast<int>(canvasGroups_.size());
  e.graphicsEnd = static_cast<int>(graphics_.size());
  const int index = static_cast<int>(entries_.size());
  entries_.push_back(e);
  Transform* t = object.transform();
  for (int i = 0, n = t->childCount(); i < n; ++i) Add(*t->GetChild(i)->gameObject(), index);
  entries_[index].end = static_cast<int>(entries_.size());
}

}  // namespace engine
