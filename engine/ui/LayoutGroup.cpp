/*
 * Lines up a group's active children in a row or column inside its padding. ArrangeWhenChanged
 * compares a byte snapshot of the layout's inputs with the stored one and calls Arrange only when
 * they differ. Arrange measures the children, may resize the group to fit them, then sets each
 * child's anchors, size and position. Any new input to Arrange must also be added to Snapshot, or
 * changes to it go unnoticed.
 */
#include "engine/ui/LayoutGroup.h"

#include <cstring>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER(engine::VerticalLayoutGroup);
ENGINE_REGISTER(engine::HorizontalLayoutGroup);

namespace engine {

void Padding::Describe(Fields<Padding> f) {
  f.Add("left", &Padding::left);
  f.Add("right", &Padding::right);
  f.Add("top", &Padding::top);
  f.Add("bottom", &Padding::bottom);
}

void LayoutGroup::Describe(Fields<LayoutGroup> f) {
  f.Add("padding", &LayoutGroup::padding);
  f.Add("spacing", &LayoutGroup::spacing);
  f.Add("childAlignment", &LayoutGroup::childAlignment);
  f.Add("controlChildWidth", &LayoutGroup::controlChildWidth);
  f.Add("controlChildHeight", &LayoutGroup::controlChildHeight);
  f.Add("fitToChildren", &LayoutGroup::fitToChildren);
}

namespace {

// Copies the raw bytes, so a pointer counts by its address, and a type with padding bytes could
// differ between equal values.
template <typename T>
void Append(std::vector<unsigned char>& out, const T& value) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  out.insert(out.end(), bytes, bytes + sizeof(T));
}

}  // namespace

void LayoutGroup::Snapshot(const Rect* parent, std::span<RectTransform* const> children,
                           std::vector<unsigned char>& out) const {
  out.clear();
  RectTransform* self = GetComponent<RectTransform>();
  Append(out, self);
  if (self) Append(out, parent ? self->RectWithin(*parent) : self->rect());
  Append(out, padding);
  Append(out, spacing);
  Append(out, childAlignment);
  const bool flags[] = {controlChildWidth, controlChildHeight, fitToChildren, vertical()};
  Append(out, flags);
  for (RectTransform* c : children) {
    // The address is recorded in list order, so reordering or replacing children changes the
    // snapshot too.
    Append(out, c);
    // Arrange leaves inactive children out, so switching one on or off has to trigger a new
    // layout.
    Append(out, c->gameObject()->activeSelf());
    Append(out, c->anchorMin());
    Append(out, c->anchorMax());
    Append(out, c->pivot());
    Append(out, c->sizeDelta());
    Append(out, c->anchoredPosition());
  }
}

void LayoutGroup::OnEnable() { Arrange(); }

LayoutGroup::Settings LayoutGroup::settings() const {
  return {padding, spacing, childAlignment, controlChildWidth, controlChildHeight, fitToChildren, enabled()};
}

void LayoutGroup::ArrangeWhenChanged(const Rect* parent, std::span<RectTransform* const> children) {
  Snapshot(parent, children, scratch_);
  if (scratch_ == arranged_) return;
  Arrange();
  // Taken again because Arrange moves the children and may resize the group; keeping the earlier
  // snapshot would make the next call see a difference and lay out once more.
  Snapshot(parent, children, arranged_);
}

void LayoutGroup::Arrange() {
  RectTransform* self = GetComponent<RectTransform>();
  if (!self) return;
  std::vector<RectTransform*> children;
  Transform* t = transform();
  for (int i = 0, n = t->childCount(); i < n; ++i) {
    GameObject* child = t->GetChild(i)->gameObject();
    if (!child->activeSelf()) continue;
    if (auto* rt = child->GetComponent<RectTransform>()) children.push_back(rt);
  }
  const bool column = vertical();
  // "Along" is the direction in which children follow one another and "across" is the other, so
  // the rest is written once for rows and columns.
  const float padAlong = column ? padding.top + padding.bottom : padding.left + padding.right;
  const float padAcross = column ? padding.left + padding.right : padding.top + padding.bottom;
  const bool controlAlong = column ? controlChildHeight : controlChildWidth;
  const bool controlAcross = column ? controlChildWidth : controlChildHeight;
  auto along = [&](Vector2 v) { return column ? v.y : v.x; };
  auto across = [&](Vector2 v) { return column ? v.x : v.y; };

  Rect r = self->rect();
  float innerAlong = along(r.size()) - padAlong;
  float innerAcross = across(r.size()) - padAcross;
  const size_t n = children.size();
  const float gaps = n > 1 ? spacing * static_cast<float>(n - 1) : 0;

  std::vector<Vector2> sizes;  // (along, across) per child
  float total = gaps;
  for (RectTransform* c : children) {
    Vector2 own = c->size();
    // Three children with spacing 10 in an inner length of 320 have gaps of 20 and get 100 each.
    float a = controlAlong ? (innerAlong - gaps) / static_cast<float>(n) : along(own);
    float b = controlAcross ? innerAcross : across(own);
    sizes.push_back({a, b});
    total += a;
  }

  if (fitToChildren) {
    if (column)
      self->SetHeight(total + padAlong);
    else
      self->SetWidth(total + padAlong);
    // Read back after the resize; once the group fits, no free length remains and the alignment
    // along this axis has no effect.
    innerAlong = along(self->rect().size()) - padAlong;
  }

  // Row 0..2 is upper, middle, lower; column 0..2 is left, centre, right.
  const int index = static_cast<int>(childAlignment);
  // Index 5 is row 1, column 2, giving factors 0.5 and 1: middle right.
  const float rowFactor = static_cast<float>(index / 3) * 0.5f;
  const float colFactor = static_cast<float>(index % 3) * 0.5f;
  const float alongFactor = column ? rowFactor : colFactor;
  const float acrossFactor = column ? colFactor : rowFactor;

  // Free length may be negative: with 100 inside and a total of 140, centring starts at -20 and
  // the children spill over equally at both ends.
  float pos = alongFactor * (innerAlong - total);
  for (size_t i = 0; i < n; ++i) {
    RectTransform* c = children[i];
    float a = sizes[i].x, b = sizes[i].y;
    float offsetAcross = acrossFactor * (innerAcross - b);
    float w = column ? b : a, h = column ? a : b;
    float left = padding.left + (column ? offsetAcross : pos);
    float top = padding.top + (column ? pos : offsetAcross);
    Vector2 p = c->pivot();
    // Both anchors sit at the parent's top-left corner, so sizeDelta is the child's full size and
    // positions count from that corner.
    c->SetAnchors({0, 1}, {0, 1});
    c->SetSizeDelta({w, h});
    // The position is that of the pivot, with y pointing up. For left 10, top 20, size 100 by 40
    // and a centred pivot it is (60, -40).
    c->SetAnchoredPosition({left + w * p.x, -(top + h * (1 - p.y))});
    pos += a + spacing;
  }
}

}  // namespace engine
