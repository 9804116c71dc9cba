/*
 * Fits a root canvas to the screen and lays out the tree below it, returning early while the
 * previous pass still holds. UpdateLayout records the inputs it is about to use and places the
 * canvas object, then LayOut walks the CanvasTree list and hands each parent's rectangle down
 * through rects_. Settled compares the recorded inputs with the present ones. A pass that moved
 * something leaves settled_ at 0, so the next call runs again until a pass changes nothing.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

ENGINE_REGISTER(engine::Canvas);

namespace engine {

// Walks the tree, parents first, skipping inactive subtrees: a layout group arranges its children
// when what it reads changed, then each RectTransform is placed within its parent's rectangle as
// just placed.
void Canvas::LayOut() {
  GameObject& root = *gameObject();
  const std::vector<CanvasTree::Entry>& entries = tree_.Current(root);
  const int n = static_cast<int>(entries.size());
  rects_.resize(entries.size());
  for (int i = 0; i < n; ++i) {
    const CanvasTree::Entry& e = entries[i];
    const bool top = e.parent < 0;
    if (!(top ? root.activeInHierarchy() : e.object->activeSelf())) {
      // Moves to the last entry of the inactive subtree, and ++i then steps past it. The rects_ of
      // skipped entries are stale, but only their descendants would read them, and those are
      // skipped too.
      i = e.end - 1;
      continue;
    }
    const Rect* parent = top ? nullptr : &rects_[e.parent];
    // Placed before its group arranges, so the group works within the new rectangle. The root was
    // already placed by UpdateLayout.
    if (!top && e.rect) e.rect->PlaceWithin(*parent);
    if (e.layoutGroup) {
      passGroups_.push_back(e.layoutGroup);
      e.layoutGroup->passed_ = e.layoutGroup->settings();
    }
    if (e.layoutGroup && e.layoutGroup->enabled()) {
      children_.clear();
      // Stepping by end visits direct children only: with children at 1 (end 3) and 3 (end 4), the
      // grandchild at 2 is passed over.
      for (int c = i + 1; c < e.end; c = entries[c].end) {
        if (entries[c].rect) children_.push_back(entries[c].rect);
      }
      e.layoutGroup->ArrangeWhenChanged(parent, children_);
    }
    rects_[i] = !e.rect ? Rect{} : top ? e.rect->rect() : e.rect->RectWithin(*parent);
  }
}

void Canvas::Describe(Fields<Canvas> f) {
  f.Add("referenceResolution", &Canvas::referenceResolution);
  f.Add("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  f.Add("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  UiSystem::Get().Register(this);
  settled_ = 0;
  UpdateLayout();
}
void Canvas::OnDisable() { UiSystem::Get().Unregister(this); }

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform()->parent(); t; t = t->parent()) {
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  }
  return true;
}

float Canvas::scaleFactor() const {
  // Written as a negated test so that NaN also falls back to scale 1.
  if (!(referenceResolution.x > 0 && referenceResolution.y > 0)) {
    if (!warned_) {
      Log::Error("Canvas '{}': reference resolution {} x {} is not positive; using scale 1", name(),
                 referenceResolution.x, referenceResolution.y);
      warned_ = true;
    }
    return 1;
  }
  float byWidth = static_cast<float>(Screen::width()) / referenceResolution.x;
  float byHeight = static_cast<float>(Screen::height()) / referenceResolution.y;
  float m = matchWidthOrHeight;
  if (!(m > 0)) return byWidth;  // also NaN
  if (m >= 1) return byHeight;
  float lw = std::log(byWidth), lh = std::log(byHeight);
  // Blending logarithms gives a geometric mean: ratios 2 and 0.5 with m 0.5 yield exp(0) = 1,
  // where a plain average would give 1.25.
  return std::exp(lw + (lh - lw) * m);
}

Vector2 Canvas::size() const {
  float s = scaleFactor();
  return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

// The list of groups is read only while no shape changed, so none of them is gone.
bool Canvas::Settled() const {
  if (settled_ == 0 || settled_ != Transform::placementVersion()) return false;
  if (passWidth_ != Screen::width() || passHeight_ != Screen::height()) return false;
  if (!(passReference_ == referenceResolution && passMatch_ == matchWidthOrHeight)) return false;
  for (LayoutGroup* g : passGroups_) {
    if (!(g->settings() == g->passed_)) return false;
  }
  return true;
}

void Canvas::UpdateLayout() {
  if (!isRootCanvas()) return;
  if (Settled()) return;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  // Taken before the first write, so the comparison at the end tells whether this pass moved
  // anything.
  const std::uint64_t before = Transform::placementVersion();
  passWidth_ = Screen::width();
  passHeight_ = Screen::height();
  passReference_ = referenceResolution;
  passMatch_ = matchWidthOrHeight;
  passGroups_.clear();
  float s = scaleFactor();
  rt->_anchorMin = rt->_anchorMax = rt->_pivot = {0.5f, 0.5f};
  rt->_anchoredPosition = {};
  rt->_sizeDelta = size();
  Transform* t = transform();
  float z = t->position().z;
  t->SetRotation(Quaternion::identity());
  Vector3 parentScale = t->parent() ? t->parent()->lossyScale() : Vector3::one();
  // Divides out the parent's scale so the canvas ends up at world scale s: s 2 under a parent
  // scaled 4 gives a local 0.5. A zero parent scale leaves the value undivided.
  auto over = [](float a, float b) { return b != 0 ? a / b : a; };
  t->SetLocalScale({over(s, parentScale.x), over(s, parentScale.y), over(1, parentScale.z)});
  t->SetPosition({static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, z});
  LayOut();
  settled_ = Transform::placementVersion() == before ? before : 0;
}

}  // namespace engine
