/*
 * Turns the registered canvases into one flat, bottom-first list of graphics, each with the alpha,
 * clip and ray cast state inherited from its ancestors. Refresh builds that list by laying out
 * each canvas and walking its tree in Collect. Submit walks it forwards to draw and Raycast
 * backwards to find the topmost hit. The lists are members reused between calls, so a new Refresh
 * overwrites what an earlier one returned.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

UiSystem::UiSystem() {
  // Order matters within the input phase: the render system's hook lets the backend inject,
  // Input's hook takes the samples up, then ours routes them. Making the first two here, before
  // adding our hook, keeps that order.
  render_ = &RenderSystem::Get();
  (void)Input::frameSamples();
  submitter_ = render_->AddSubmitter([this](DrawList& list) { Submit(list); });
  Runtime::Get().AddHook(FramePhase::Input, [] { EventSystem::Get().ProcessFrame(); });
  Runtime::Get().AddHook(FramePhase::Render, [this] { LayOutFrame(); });  // after the render system's
}

// The submitter's lambda holds this, so it has to be removed before the object goes.
UiSystem::~UiSystem() { render_->RemoveSubmitter(submitter_); }

UiSystem& UiSystem::Get() { return Runtime::Get().Service<UiSystem>(); }

void UiSystem::Register(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) { std::erase(canvases_, canvas); }

const std::vector<Canvas*>& UiSystem::canvases() {
  ordered_.clear();
  for (Canvas* c : canvases_) {
    if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    // Insertion keeps equal orders in the order enabled and allocates nothing once grown.
    ordered_.push_back(c);
    // Moves the new canvas down past strictly greater orders only. Orders 5, 0, 5 become 5, then 0
    // 5, then 0 5 5 with the later 5 on top.
    for (size_t i = ordered_.size() - 1; i > 0 && ordered_[i - 1]->sortingOrder > c->sortingOrder; --i) {
      std::swap(ordered_[i - 1], ordered_[i]);
    }
  }
  return ordered_;
}

const std::vector<UiElement>& UiSystem::Refresh() {
  elements_.clear();
  for (Canvas* c : canvases()) {
    c->UpdateLayout();
    // A fresh state for each canvas, so no clip or alpha carries over from the one before.
    UiDrawState state;
    state.layer = c->sortingOrder;
    Collect(*c, state);
  }
  return elements_;
}

void UiSystem::LayOutFrame() {
  if (!render_->listWaiting()) return;  // drawn this frame: Submit laid the canvases out
  for (Canvas* c : canvases()) c->UpdateLayout();
}

// Relies on a parent's entry coming before its children's: states_[e.parent] must be filled in by
// the time a child reads it.
void UiSystem::Collect(Canvas& canvas, UiDrawState state) {
  CanvasTree& tree = canvas.tree();
  const std::vector<CanvasTree::Entry>& entries = tree.Current(*canvas.gameObject());
  const int n = static_cast<int>(entries.size());
  states_.resize(entries.size());
  for (int i = 0; i < n; ++i) {
    const CanvasTree::Entry& e = entries[i];
    if (!e.object->activeSelf()) {
      // Skips the whole subtree. For end 5, i becomes 4 and the loop's increment lands on 5. The
      // skipped slots of states_ keep old values, which is harmless as long as only entries within
      // that subtree name them as parent.
      i = e.end - 1;
      continue;
    }
    UiElement here = e.parent < 0 ? UiElement{nullptr, state, true} : states_[e.parent];
    for (CanvasGroup* g : tree.canvasGroups(e)) {
      if (!g->enabled()) continue;
      // Group alphas multiply down the tree: a group at 0.5 inside another at 0.5 gives 0.25. Once
      // one group turns ray casts off, no group further down can turn them on again.
      here.state.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
      here.blocksRaycasts = here.blocksRaycasts && g->blocksRaycasts;
    }
    if (e.scroll && e.scroll->enabled()) {
      Rect view = e.scroll->viewportScreenRect();
      // A nested scroll view can only narrow the clip, so its content never shows outside the
      // outer viewport.
      here.state.clip = here.state.clipped ? Rect::Intersect(here.state.clip, view) : view;
      here.state.clipped = true;
    }
    states_[i] = here;
    for (Graphic* g : tree.graphics(e)) {
      if (g->enabled()) elements_.push_back({g, here.state, here.blocksRaycasts});
    }
  }
}

Graphic* UiSystem::Raycast(Vector2 screen) {
  const auto& elements = Refresh();
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    const UiElement& e = *it;
    if (!e.graphic->raycastTarget || !e.blocksRaycasts) continue;
    if (e.state.clipped && !e.state.clip.Contains(screen)) continue;
    if (e.graphic->HitTest(screen)) return e.graphic;
  }
  return nullptr;
}

void UiSystem::Submit(DrawList& list) {
  for (const UiElement& e : Refresh()) {
    if (e.state.alpha <= 0) continue;
    Guarded("UI draw", e.graphic, [&] { e.graphic->Submit(list, e.state); });
  }
}

}  // namespace engine
