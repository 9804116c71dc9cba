#pragma once
// engine::LayoutGroup — arranges the active direct children (those with a RectTransform) of its
// object in a column (VerticalLayoutGroup) or a row (HorizontalLayoutGroup), in sibling order
// (top to bottom, left to right).
//
// Arrangement, inside the own rectangle less `padding`:
// - children follow each other along the axis with `spacing` between them;
// - a child keeps its own size unless the group controls it: `controlChildWidth` /
//   `controlChildHeight` give it the whole inner length across the axis, or an equal share of the
//   inner length (less the spacing) along it;
// - `childAlignment` places the block of children in the inner rectangle (along and across);
// - with `fitToChildren` the group first sets its own length along the axis to hold the children
//   and the padding (its pivot stays where it is), as scroll view content needs.
// The group pins each child's anchors to the inner rectangle's upper-left corner and sets its
// anchored position and size; its pivot is kept. A group arranges when enabled, and the canvas
// layout pass arranges an active group before its children are placed, whenever anything the arrangement reads (the
// fields above, the group's rectangle, its children, their active flags, anchors, pivots, sizes and positions) differs
// from what the last arrangement left (Canvas.h).
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldKinds.h"
#include "engine/data/Fields.h"
#include "engine/data/RecordField.h"

namespace engine {

class RectTransform;
struct Rect;

enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const Padding&) const = default;
  static void Describe(Fields<Padding> f);
};

class LayoutGroup : public Behaviour {
 public:
  Padding padding;
  float spacing = 0;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;
  bool controlChildWidth = false;
  bool controlChildHeight = false;
  bool fitToChildren = false;

  void Arrange();

  static void Describe(Fields<LayoutGroup> f);

 protected:
  // True for a column, false for a row.
  virtual bool vertical() const = 0;
  // Arranges at once, so the entries of a group shown are in place before the next pass.
  void OnEnable() override;

 private:
  friend class Canvas;
  // Arranges when anything read differs from the last arrangement's outcome. `parent` is the
  // rectangle the group's object lies in as the pass placed it (null: ask the object); `children`
  // the RectTransforms of its direct children, in sibling order.
  void ArrangeWhenChanged(const Rect* parent, std::span<RectTransform* const> children);
  void Snapshot(const Rect* parent, std::span<RectTransform* const> children, std::vector<unsigned char>& out) const;

  // The group's own fields (written with no setter to tell anyone) and its enabled flag.
  struct Settings {
    Padding padding;
    float spacing = 0;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    bool controlChildWidth = false, controlChildHeight = false, fitToChildren = false, enabled = false;
    bool operator==(const Settings&) const = default;
  };
  Settings settings() const;
  Settings passed_;  // as the canvas's last layout pass saw them

  std::vector<unsigned char> arranged_;  // what the last arrangement left
  std::vector<unsigned char> scratch_;
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  static void Describe(Fields<VerticalLayoutGroup> f) { LayoutGroup::Describe(f); }

 protected:
  bool vertical() const override { return true; }
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  static void Describe(Fields<HorizontalLayoutGroup> f) { LayoutGroup::Describe(f); }

 protected:
  bool vertical() const override { return false; }
};

}  // namespace engine

ENGINE_ENUM(engine::ChildAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
            LowerLeft, LowerCenter, LowerRight);
