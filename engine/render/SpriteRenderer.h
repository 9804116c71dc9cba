#pragma once
// engine::SpriteRenderer — draws a Sprite at its object: the sprite's natural size (or `size`
// when both its parts are above 0) around the sprite's pivot, tinted by `color` (alpha
// included), mirrored by flipX / flipY, sorted by the Renderer fields. No sprite draws nothing.
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  Ref<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false, flipY = false;
  Vector2 size{0, 0};

  // The local rectangle the sprite covers (empty without a sprite).
  Rect localRect() const;

  void Submit(DrawList& list) override;
  static void Describe(Fields<SpriteRenderer> f);
};

}  // namespace engine
