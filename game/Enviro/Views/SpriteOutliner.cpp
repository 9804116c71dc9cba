/*
 * Builds the outlines once, in Awake, and keeps no link to them, so a later change to an
 * original's sprite, size or flips does not reach its outline.
 */
#include "game/Enviro/Views/SpriteOutliner.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

ENGINE_REGISTER(Game::SpriteOutliner);

namespace Game {

void SpriteOutliner::Describe(engine::Fields<SpriteOutliner> f) {
  f.Add("_color", &SpriteOutliner::_color);
  f.Add("_scale", &SpriteOutliner::_scale);
}

void SpriteOutliner::Awake() {
  const std::vector<engine::SpriteRenderer*> originals = GetComponentsInChildren<engine::SpriteRenderer>();
  for (engine::SpriteRenderer* original : originals) {
    engine::GameObject* outline = engine::GameObject::Create("Outline", original->transform());
    outline->transform()->SetLocalPosition({});
    outline->transform()->SetLocalRotation(engine::Quaternion::identity());
    // The scale is relative to the original: at 1.1 a sprite 2 units wide with a centred pivot
    // gets an outline 2.2 wide, showing 0.1 on either side.
    outline->transform()->SetLocalScale({_scale, _scale, _scale});
    auto* copy = outline->AddComponent<engine::SpriteRenderer>();
    copy->sprite = original->sprite;
    copy->size = original->size;
    copy->flipX = original->flipX;
    copy->flipY = original->flipY;
    copy->color = _color;
    copy->sortingLayerName = original->sortingLayerName;
    // An original at order 5 has its outline at 4, level with other sprites of that layer at 4.
    copy->sortingOrder = original->sortingOrder - 1;
  }
}

}  // namespace Game
