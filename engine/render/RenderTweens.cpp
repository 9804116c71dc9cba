/*
 * Both overloads share one template that builds a float tween from a getter and a setter on the
 * renderer's colour alpha, so any type it is used with needs a public color member.
 */
#include "engine/render/RenderTweens.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace engine {
namespace {

template <typename R>
Tween FadeColor(R* renderer, float to, float duration) {
  if (!renderer) {
    Log::Error("RenderTweens::Fade: no target given");
    return {};
  }
  // The lambdas hold a raw pointer, so they rely on the target argument to end the tween with its
  // renderer.
  return Tween::To<float>(
             renderer, [renderer] { return renderer->color.a; }, [renderer](float a) { renderer->color.a = a; }, to,
             duration)
      .SetName("Fade");
}

}  // namespace

Tween RenderTweens::Fade(SpriteRenderer* sprite, float to, float duration) { return FadeColor(sprite, to, duration); }

Tween RenderTweens::Fade(WorldText* text, float to, float duration) { return FadeColor(text, to, duration); }

}  // namespace engine
