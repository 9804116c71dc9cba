/*
 * Lays out the objects below a canvas from a flat, parents-first list. Run rebuilds the list when
 * the shape version or root differs, then walks it once, so a parent's rectangle and active flag
 * are ready before its children read them. Inactive objects are still placed, but their groups are
 * not arranged.
 */
#include "engine/ui/CanvasLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasLayout::Build(GameObject& root) {
  entries_.clear();
  Add(root, -1);
  rects_.assign(entries_.size(), Rect{});
  active_.assign(entries_.size(), false);
  version_ = root.transform()->shapeVersion();
  built_ = true;
}

void CanvasLayout::Add(GameObject& object, int parent) {
  const int index = static_cast<int>(entries_.size());
  entries_.push_back({&object, object.GetComponent<RectTransform>(), object.GetComponent<LayoutGroup>(), parent, 0});
  Transform* t = object.transform();
  for (int i = 0, count = t->childCount(); i < count; ++i) Add(*t->GetChild(i)->gameObject(), index);
  // Indexed again rather than held by reference, because the recursive calls can grow entries_ and
  // move its storage.
  entries_[index].end = static_cast<int>(entries_.size());
}

void CanvasLayout::Run(GameObject& root) {
  // built_ is tested first because entries_ is empty before the first build and front() needs an
  // element.
  if (!built_ || version_ != root.transform()->shapeVersion() || entries_.front().object != &root) Build(root);
  const int n = static_cast<int>(entries_.size());
  for (int i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    const bool top = e.parent < 0;
    active_[i] = top ? root.activeInHierarchy() : active_[e.parent] && e.object->activeSelf();
    const Rect* parent = top ? nullptr : &rects_[e.parent];
    if (!top && e.rect) e.rect->PlaceWithin(*parent);
    if (e.group && active_[i] && e.group->enabled()) {
      children_.clear();
      for (int c = i + 1; c < e.end; c = entries_[c].end) {
        if (entries_[c].rect) children_.push_back(entries_[c].rect);
      }
      e.group->ArrangeWhenChanged(parent, children_);
    }
    rects_[i] = !e.rect ? Rect{} : top ? e.rect->rect() : e.rect->RectWithin(*parent);
  }
}

}  // namespace engine
