/*
 * Builds each UI tween from a getter, a setter and an end value handed to Tween::To, then names
 * it. A null component is stopped by Given before any lambda captures it, and the caller gets an
 * empty handle.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// Logs the refused call under op and returns whether the target can be used, so each shortcut can
// leave in one line.
template <typename T>
bool Given(const T* target, const char* op) {
  if (!target) Log::Error("UiTweens::{}: no target given", op);
  return target != nullptr;
}

}  // namespace

Tween UiTweens::AnchorPos(RectTransform* rect, Vector2 to, float duration) {
  if (!Given(rect, "AnchorPos")) return {};
  // The lambdas hold the raw pointer, so they must not run after the component is gone. Passing
  // rect as the tween's target is what ties the two lifetimes together.
  return Tween::To<Vector2>(
             rect, [rect] { return rect->anchoredPosition(); }, [rect](Vector2 v) { rect->SetAnchoredPosition(v); }, to,
             duration)
      .SetName("AnchorPos");
}

Tween UiTweens::AnchorPosY(RectTransform* rect, float to, float duration) {
  if (!Given(rect, "AnchorPosY")) return {};
  return Tween::To<float>(
             rect, [rect] { return rect->anchoredPosition().y; },
             [rect](float y) {
               // Reads x again on every write instead of keeping the starting one, so x can be
               // moved by other code while y is animated.
               rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
             },
             to, duration)
      .SetName("AnchorPosY");
}

Tween UiTweens::Fade(CanvasGroup* group, float to, float duration) {
  if (!Given(group, "Fade")) return {};
  return Tween::To<float>(
             group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, duration)
      .SetName("Fade");
}

Tween UiTweens::Fade(Graphic* graphic, float to, float duration) {
  if (!Given(graphic, "Fade")) return {};
  // Writes only the alpha channel, so changes made to red, green or blue during the fade are kept.
  return Tween::To<float>(
             graphic, [graphic] { return graphic->color.a; }, [graphic](float a) { graphic->color.a = a; }, to,
             duration)
      .SetName("Fade");
}

Tween UiTweens::FillAmount(Image* image, float to, float duration) {
  if (!Given(image, "FillAmount")) return {};
  return Tween::To<float>(
             image, [image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); }, to,
             duration)
      .SetName("FillAmount");
}

Tween UiTweens::VerticalScroll(ScrollRect* scroll, float to, float duration) {
  if (!Given(scroll, "VerticalScroll")) return {};
  // The tween is named "Scroll", while the log line for a null target says "VerticalScroll".
  return Tween::To<float>(
             scroll, [scroll] { return scroll->verticalNormalizedPosition(); },
             [scroll](float v) { scroll->SetVerticalNormalizedPosition(v); }, to, duration)
      .SetName("Scroll");
}

}  // namespace engine
