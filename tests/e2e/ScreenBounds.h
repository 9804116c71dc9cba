#pragma once
// Where a world object shows on the screen: the rectangle its shown sprites cover, through the
// main camera.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Rect.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/e2e/FightPlayer.h"

namespace e2e {

// The screen rectangle covered by the shown sprites on and below `o`.
inline engine::Rect ScreenBounds(const engine::GameObject& o) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const engine::SpriteRenderer* s : o.GetComponentsInChildren<engine::SpriteRenderer>(false)) {
    if (!s->enabled() || !s->sprite) continue;
    const engine::Rect local = s->localRect();
    for (engine::Vector2 corner :
         {engine::Vector2{local.xMin(), local.yMin()}, engine::Vector2{local.xMax(), local.yMax()}}) {
      const engine::Vector2 p = ScreenOf(s->transform()->TransformPoint({corner.x, corner.y, 0}));
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace e2e
