#pragma once
// engine::Canvas — the root of a screen-space UI: it covers the whole screen and scales a
// reference resolution (1080 x 1920, portrait) to the screen's size.
//
// Scaling: scaleFactor = screen pixels per canvas unit,
//   exp(lerp(ln(screenWidth / referenceWidth), ln(screenHeight / referenceHeight), matchWidthOrHeight))
// so `matchWidthOrHeight` 0 matches the width (the canvas is always referenceWidth units wide and
// as tall as the screen's shape makes it), 1 matches the height, and values between blend the two
// geometrically. The canvas's size in canvas units is screen size / scaleFactor.
//
// Placement: the canvas object's Transform sits at the screen's centre with scale scaleFactor and
// no rotation, and its RectTransform (added when missing) is the canvas's size with a centred
// pivot. World space under a canvas is therefore screen pixels (origin bottom-left, y up, as in
// engine::Input and the DrawList), and local units are canvas units.
//
// Order: canvases draw in `sortingOrder` (higher on top), equal orders in the order they were
// enabled; input goes to the topmost. A Canvas under another Canvas does nothing of its own: its
// object is laid out and drawn as part of the outer one.
//
// Layout: UpdateLayout places the canvas and then every RectTransform below it, parents first,
// and arranges the layout groups whose inputs changed (LayoutGroup.h). Inactive subtrees are
// skipped: a RectTransform places itself when its object becomes active (RectTransform.h).
// Placing an unchanged rectangle writes nothing, so the Transforms keep their world values.
// It runs when the canvas is enabled, and the UI system runs it before routing pointer input and
// before drawing, every frame; call it directly to measure a tree built during a frame. A call
// returns at once when the last pass changed nothing and nothing it reads changed since: no
// placement anywhere (Transform::placementVersion), no screen size, no field of the canvas or of
// a layout group the pass met.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/data/FieldKinds.h"
#include "engine/data/Fields.h"
#include "engine/render/Rect.h"

#include "engine/ui/CanvasTree.h"

namespace engine {

class GameObject;
class LayoutGroup;
class RectTransform;

class Canvas : public Behaviour {
 public:
  static constexpr Vector2 kReferenceResolution{1080, 1920};

  Vector2 referenceResolution = kReferenceResolution;
  float matchWidthOrHeight = 0;
  int sortingOrder = 0;

  // Screen pixels per canvas unit (1 when the reference resolution is not positive, which is
  // logged once).
  float scaleFactor() const;
  // The canvas's size in canvas units.
  Vector2 size() const;
  // True when no ancestor carries a Canvas.
  bool isRootCanvas() const;

  void UpdateLayout();

  RectTransform* rectTransform() const;
  // The objects below the canvas with their UI components, as they now are.
  CanvasTree& tree() { return tree_; }

  static void Describe(Fields<Canvas> f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Places the RectTransforms below the canvas, parents first (see Canvas.cpp).
  void LayOut();
  // True when a pass now would change nothing: the last one changed nothing and saw what is now.
  bool Settled() const;

  CanvasTree tree_;
  std::vector<Rect> rects_;               // per entry of the tree, as placed by the pass
  std::vector<RectTransform*> children_;  // scratch: a layout group's children
  // What the last pass saw, when it changed nothing (settled_ 0: it changed something).
  std::uint64_t settled_ = 0;
  int passWidth_ = 0, passHeight_ = 0;
  Vector2 passReference_;
  float passMatch_ = 0;
  std::vector<LayoutGroup*> passGroups_;  // the active groups it met
  mutable bool warned_ = false;
};

}  // namespace engine
