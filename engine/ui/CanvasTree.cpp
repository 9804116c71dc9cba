/*
 * Keeps a flat list of a canvas's objects and their UI parts, rebuilding only what changed.
 * Current returns the kept list while the root's shape stamp matches; otherwise it swaps the lists
 * into their old counterparts and calls Add. Add lists one object afresh, then looks up each
 * child's former entry with FindOld and either takes over the whole subtree through Copy or
 * recurses. Entries refer to groups and graphics by index ranges into shared arrays, so copied
 * entries need shifting.
 */
#include "engine/ui/CanvasTree.h"

#include <cstddef>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// What a component's concrete class is to the canvas passes: the offset from its Component part
// to each UI part it has (kNone where it has none), worked out once per class, so listing an
// object asks one question per component.
struct UiParts {
  // Zero is a valid offset, so a missing part needs a value that no real offset takes.
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
  std::ptrdiff_t rect, layoutGroup, scroll, group, graphic;

  template <typename T>
  static std::ptrdiff_t Offset(Component* c) {
    // Objects of the same concrete class share one layout, so the distance measured on this
    // instance serves for the others.
    T* t = ComponentCast<T>(c);
    return t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNone;
  }
  template <typename T>
  static T* Part(Component* c, std::ptrdiff_t offset) {
    return offset == kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
  }
};

const UiParts& PartsOf(Component* c) {
  // Made once and kept, like the cast memos.
  static auto& memo = *new std::unordered_map<const std::type_info*, UiParts>;
  // Dereferencing makes typeid report the concrete class rather than Component.
  const std::type_info* type = &typeid(*c);
  auto it = memo.find(type);
  if (it == memo.end()) {
    it = memo.emplace(type, UiParts{UiParts::Offset<RectTransform>(c), UiParts::Offset<LayoutGroup>(c),
                                    UiParts::Offset<ScrollRect>(c), UiParts::Offset<CanvasGroup>(c),
                                    UiParts::Offset<Graphic>(c)})
             .first;
  }
  return it->second;
}

}  // namespace

const std::vector<CanvasTree::Entry>& CanvasTree::Current(GameObject& root) {
  const std::uint64_t shape = root.transform()->shapeVersion();
  if (root_ == &root && !entries_.empty() && entries_[0].shape == shape) return entries_;
  // Entries of another root are not matched against. Clearing them before the swap leaves old_
  // empty, and Add is then told there is no previous entry.
  if (root_ != &root) entries_.clear();
  std::swap(entries_, old_);
  std::swap(canvasGroups_, oldGroups_);
  std::swap(graphics_, oldGraphics_);
  entries_.clear();
  canvasGroups_.clear();
  graphics_.clear();
  Add(root, -1, old_.empty() ? -1 : 0);
  root_ = &root;
  return entries_;
}

void CanvasTree::Add(GameObject& object, int parent, int old) {
  Entry e{&object, nullptr, nullptr, nullptr, parent};
  e.shape = object.transform()->shapeVersion();
  e.groupsBegin = static_cast<int>(canvasGroups_.size());
  e.graphicsBegin = static_cast<int>(graphics_.size());
  const auto& components = object.components();
  for (size_t i = 1; i < components.size(); ++i) {  // the first is the Transform
    Component* c = components[i].get();
    const UiParts& parts = PartsOf(c);
    if (!e.rect) e.rect = UiParts::Part<RectTransform>(c, parts.rect);
    if (!e.layoutGroup) e.layoutGroup = UiParts::Part<LayoutGroup>(c, parts.layoutGroup);
    if (!e.scroll) e.scroll = UiParts::Part<ScrollRect>(c, parts.scroll);
    if (auto* g = UiParts::Part<CanvasGroup>(c, parts.group)) canvasGroups_.push_back(g);
    if (auto* g = UiParts::Part<Graphic>(c, parts.graphic)) graphics_.push_back(g);
  }
  // Closed before any child is added, so each range covers this object's own components and not
  // its descendants'.
  e.groupsEnd = static_cast<int>(canvasGroups_.size());
  e.graphicsEnd = static_cast<int>(graphics_.size());
  const int index = static_cast<int>(entries_.size());
  entries_.push_back(e);
  // In a parents-first list the first child, if any, directly follows its parent.
  int cursor = old + 1;
  for (const auto& child : object.transform()->children()) {
    const int match = old < 0 ? -1 : FindOld(old, child.get(), cursor);
    // A child whose stamp differs is listed again, but its old entry is still passed on so that
    // unchanged subtrees further down can be copied.
    if (match >= 0 && old_[match].shape == child->transform()->shapeVersion())
      Copy(match, index);
    else
      Add(*child, index, match);
  }
  entries_[index].end = static_cast<int>(entries_.size());
}

int CanvasTree::FindOld(int old, const GameObject* child, int& cursor) const {
  // Only addresses are compared here: an entry of the previous list may name a freed object.
  const int end = old_[old].end;
  // The first pass searches from the cursor to the end, the second wraps round to the children
  // before it. If A, B, C became B, C, A, then B is found after stepping over A, C at once, and A
  // on the second pass.
  for (int pass = 0; pass < 2; ++pass) {
    const int from = pass == 0 ? cursor : old + 1;
    const int to = pass == 0 ? end : cursor;
    for (int c = from; c < to; c = old_[c].end) {
      if (old_[c].object == child) {
        cursor = old_[c].end;
        return c;
      }
    }
  }
  return -1;
}

void CanvasTree::Copy(int old, int parent) {
  const Entry& top = old_[old];
  // The last entry of the subtree has the highest ranges, so the slice from top's begin to last's
  // end holds the groups or graphics of the whole subtree.
  const Entry& last = old_[top.end - 1];
  const int shift = static_cast<int>(entries_.size()) - old;
  const int groupShift = static_cast<int>(canvasGroups_.size()) - top.groupsBegin;
  const int graphicShift = static_cast<int>(graphics_.size()) - top.graphicsBegin;
  canvasGroups_.insert(canvasGroups_.end(), oldGroups_.begin() + top.groupsBegin, oldGroups_.begin() + last.groupsEnd);
  graphics_.insert(graphics_.end(), oldGraphics_.begin() + top.graphicsBegin, oldGraphics_.begin() + last.graphicsEnd);
  for (int k = old; k < top.end; ++k) {
    Entry e = old_[k];
    // Indices inside the subtree move by one distance: copied from 10 to 14, an end of 13 becomes
    // 17. The top's parent lies outside the copied run, so the caller supplies it.
    e.parent = k == old ? parent : e.parent + shift;
    e.end += shift;
    e.groupsBegin += groupShift;
    e.groupsEnd += groupShift;
    e.graphicsBegin += graphicShift;
    e.graphicsEnd += graphicShift;
    entries_.push_back(e);
  }
}

}  // namespace engine
