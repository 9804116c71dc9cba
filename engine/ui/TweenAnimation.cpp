/*
 * Plays one configurable animation on its own object, with `kind` selecting the animated property.
 * Play and Restart reuse the tween while it is active and otherwise have Make build one, which
 * reads the current value, optionally applies `from`, and records the start. Read and Write carry
 * every kind of property as a Vector3, so a single `start_` serves them all and Rewind can restore
 * it once the tween is no longer active.
 */
#include "engine/ui/TweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

ENGINE_REGISTER(engine::TweenAnimation);

namespace engine {
namespace {

const char* KindName(TweenAnimationKind kind) {
  switch (kind) {
    case TweenAnimationKind::AnchorPos: return "AnchorPos";
    case TweenAnimationKind::Fade: return "Fade";
    case TweenAnimationKind::FillAmount: return "FillAmount";
    case TweenAnimationKind::Scale: return "Scale";
    case TweenAnimationKind::Rotate: return "Rotate";
  }
  return "?";
}

}  // namespace

void TweenAnimation::Describe(Fields<TweenAnimation> f) {
  f.Add("kind", &TweenAnimation::kind);
  f.Add("from", &TweenAnimation::from);
  f.Add("to", &TweenAnimation::to);
  f.Add("useFrom", &TweenAnimation::useFrom);
  f.Add("duration", &TweenAnimation::duration);
  f.Add("delay", &TweenAnimation::delay);
  f.Add("ease", &TweenAnimation::ease);
  f.Add("loops", &TweenAnimation::loops);
  f.Add("loopType", &TweenAnimation::loopType);
  f.Add("playOnEnable", &TweenAnimation::playOnEnable);
}

void TweenAnimation::OnEnable() {
  // Restart rather than Play, so a tween still active from an earlier enabling begins anew instead
  // of resuming.
  if (playOnEnable) Restart();
}

void TweenAnimation::OnDestroy() { tween_.Kill(); }

// A tween built here starts from the property's value at that moment, unless `useFrom` is set.
void TweenAnimation::Play() {
  if (tween_.IsActive())
    tween_.Play();
  else
    tween_ = Make();
}

void TweenAnimation::Restart() {
  if (tween_.IsActive())
    tween_.Restart();
  else
    tween_ = Make();
}

// Without an active tween, the start recorded by the last successful Make is written back; before
// the first one there is nothing to restore and the call does nothing.
void TweenAnimation::Rewind() {
  if (tween_.IsActive())
    tween_.Rewind();
  else if (hasStart_)
    Write(start_);
}

void TweenAnimation::Pause() { tween_.Pause(); }

// Returns false when the component that `kind` needs is absent. Single numbers travel in x, so an
// alpha of 0.5 becomes {0.5, 0, 0}. For Fade a CanvasGroup goes before a Graphic; Write and Make
// keep the same order, so all three address the same target.
bool TweenAnimation::Read(Vector3& out) const {
  switch (kind) {
    case TweenAnimationKind::AnchorPos:
      if (auto* rt = GetComponent<RectTransform>()) {
        out = rt->anchoredPosition();
        return true;
      }
      return false;
    case TweenAnimationKind::Fade:
      if (auto* group = GetComponent<CanvasGroup>()) {
        out = {group->alpha, 0, 0};
        return true;
      }
      if (auto* graphic = GetComponent<Graphic>()) {
        out = {graphic->color.a, 0, 0};
        return true;
      }
      return false;
    case TweenAnimationKind::FillAmount:
      if (auto* image = GetComponent<Image>()) {
        out = {image->fillAmount(), 0, 0};
        return true;
      }
      return false;
    case TweenAnimationKind::Scale: out = transform()->localScale(); return true;
    case TweenAnimationKind::Rotate: out = transform()->localEulerAngles(); return true;
  }
  return false;
}

// The component for `kind` must exist, as it is used without a check; Make ensures this by calling
// Read first.
void TweenAnimation::Write(Vector3 value) {
  switch (kind) {
    case TweenAnimationKind::AnchorPos: GetComponent<RectTransform>()->SetAnchoredPosition({value.x, value.y}); break;
    case TweenAnimationKind::Fade:
      if (auto* group = GetComponent<CanvasGroup>())
        group->alpha = value.x;
      else
        GetComponent<Graphic>()->color.a = value.x;
      break;
    case TweenAnimationKind::FillAmount: GetComponent<Image>()->SetFillAmount(value.x); break;
    case TweenAnimationKind::Scale: transform()->SetLocalScale(value); break;
    case TweenAnimationKind::Rotate: transform()->SetLocalEulerAngles(value); break;
  }
}

Tween TweenAnimation::Make() {
  Vector3 now;
  // On failure nothing is written and `start_` keeps its earlier value. Scale and Rotate cannot
  // fail here, because they use only the Transform, so the last name in the message stands for
  // FillAmount alone.
  if (!Read(now)) {
    Log::Error("TweenAnimation '{}': a {} animation needs a {} on its object", name(), KindName(kind),
               kind == TweenAnimationKind::AnchorPos ? "RectTransform"
               : kind == TweenAnimationKind::Fade    ? "CanvasGroup or Graphic"
                                                     : "Image");
    return {};
  }
  if (useFrom) {
    // Applied before the tween is created, so the object already shows `from` while `delay` runs,
    // and `start_` records it for Rewind.
    Write(from);
    now = from;
  }
  start_ = now;
  hasStart_ = true;
  Tween t;
  switch (kind) {
    case TweenAnimationKind::AnchorPos:
      t = UiTweens::AnchorPos(GetComponent<RectTransform>(), {to.x, to.y}, duration);
      break;
    case TweenAnimationKind::Fade:
      if (auto* group = GetComponent<CanvasGroup>())
        t = UiTweens::Fade(group, to.x, duration);
      else
        t = UiTweens::Fade(GetComponent<Graphic>(), to.x, duration);
      break;
    case TweenAnimationKind::FillAmount: t = UiTweens::FillAmount(GetComponent<Image>(), to.x, duration); break;
    case TweenAnimationKind::Scale: t = TransformTween::Scale(transform(), to, duration); break;
    case TweenAnimationKind::Rotate: t = TransformTween::RotateLocal(transform(), to, duration); break;
  }
  return t.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType);
}

}  // namespace engine
