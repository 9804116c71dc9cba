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

UiSystem::~UiSystem() { render_->RemoveSubmitter(submitter_); }

UiSystem& UiSystem::Get() { return Runtime::Get().Service<UiSystem>(); }

void UiSystem::Register(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) { std::erase(canvases_, canvas); }

std::vector<Canvas*> UiSystem::canvases() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_) {
    if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

const std::vector<UiElement>& UiSystem::Refresh() {
  elements_.clear();
  for (Canvas* c : canvases()) {
    c->UpdateLayout();
    UiDrawState state;
    state.layer = c->sortingOrder;
    Collect(*c->gameObject(), state, true);
  }
  return elements_;
}

void UiSystem::LayOutFrame() {
  if (!render_->listWaiting()) return;  // drawn this frame: Submit laid the canvases out
  for (Canvas* c : canvases()) c->UpdateLayout();
}

void UiSystem::Collect(GameObject& object, UiDrawState state, bool blocks) {
  if (!object.activeSelf()) return;
  for (auto& c : object.components()) {
    if (auto* g = ComponentCast<CanvasGroup>(c.get()); g && g->enabled()) {
      state.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
      blocks = blocks && g->blocksRaycasts;
    }
  }
  if (ScrollRect* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->enabled()) {
    Rect view = scroll->viewportScreenRect();
    state.clip = state.clipped ? Rect::Intersect(state.clip, view) : view;
    state.clipped = true;
  }
  for (auto& c : object.components()) {
    if (auto* g = ComponentCast<Graphic>(c.get()); g && g->enabled()) elements_.push_back({g, state, blocks});
  }
  Transform* t = object.transform();
  for (int i = 0, n = t->childCount(); i < n; ++i) Collect(*t->GetChild(i)->gameObject(), state, blocks);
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
