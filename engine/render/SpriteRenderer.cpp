/*
 * Places a sprite around its pivot and submits it with the renderer's sorting values.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderFields.h"

namespace engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer> f) {
  Renderer::Describe(f);
  f.Add("sprite", &SpriteRenderer::sprite);
  f.Add("color", &SpriteRenderer::color);
  f.Add("flipX", &SpriteRenderer::flipX);
  f.Add("flipY", &SpriteRenderer::flipY);
  f.Add("size", &SpriteRenderer::size);
}

Rect SpriteRenderer::localRect() const {
  const Sprite* s = sprite.get();
  if (!s) return {};
  Vector2 natural = s->worldSize();
  // Both parts must be positive to count: (3, 0) falls back to the natural size.
  Vector2 sz = size.x > 0 && size.y > 0 ? size : natural;
  // Puts the pivot at the local origin: a centred 2 x 1 sprite starts at (-1, -0.5).
  return {-s->pivot.x * sz.x, -s->pivot.y * sz.y, sz.x, sz.y};
}

void SpriteRenderer::Submit(DrawList& list) {
  const Sprite* s = sprite.get();
  if (!s || color.a <= 0) return;
  DrawCommand& c =
      s->AddTo(list, DrawSpace::World, Affine2D::FromTransform(*transform()), localRect(), color, flipX, flipY);
  // AddTo takes no sorting values, so they are set on the command it returns.
  c.layer = sortingLayerIndex();
  c.order = sortingOrder;
}

}  // namespace engine
