#pragma once
// engine::RenderTweens — tween shortcuts for the values of world renderers, on top of Tween::To
// (engine/tween/Tween.h).
//
// Each returns a playing Tween whose target is the renderer given, so it dies with it and
// Tween::KillAll(renderer) finds it; options (ease, delay, loops...) chain on the handle. The
// start value is read when the tween begins. Only the colour's alpha changes; red, green and blue
// stay as they are. A null renderer is refused with a log line (empty handle). Name: "Fade".
#include "engine/tween/Tween.h"

namespace engine {

class SpriteRenderer;
class WorldText;

class RenderTweens {
 public:
  // A sprite's colour alpha to `to`.
  static Tween Fade(SpriteRenderer* sprite, float to, float duration);
  // A world text's colour alpha to `to`.
  static Tween Fade(WorldText* text, float to, float duration);
};

}  // namespace engine
