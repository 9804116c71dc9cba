#pragma once
// engine::UiTweens — tween shortcuts for UI values, on top of Tween::To (engine/tween/Tween.h).
//
// Each returns a playing Tween whose target is the component given, so it dies with it and
// Tween::KillAll(component) finds it; options (ease, delay, loops...) chain on the handle. The
// start value is read when the tween begins. A null component is refused with a log line (empty
// handle). Names, for KillAll's filter: "AnchorPos", "AnchorPosY", "Fade", "FillAmount", "Scroll".
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;

class UiTweens {
 public:
  // Anchored position to `to` (RectTransform.h).
  static Tween AnchorPos(RectTransform* rect, Vector2 to, float duration);
  // Anchored position's y to `to`, x left alone.
  static Tween AnchorPosY(RectTransform* rect, float to, float duration);
  // A group's alpha to `to`.
  static Tween Fade(CanvasGroup* group, float to, float duration);
  // The alpha of a graphic's colour (an Image's, a Text's) to `to`.
  static Tween Fade(Graphic* graphic, float to, float duration);
  // An image's fill amount to `to` (kept within [0, 1] by the image).
  static Tween FillAmount(Image* image, float to, float duration);
  // A scroll view's vertical normalised position to `to`.
  static Tween VerticalScroll(ScrollRect* scroll, float to, float duration);
};

}  // namespace engine
