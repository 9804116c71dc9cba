#pragma once
// Game::SpriteOutliner — gives sprites a coloured border. At creation, for every sprite renderer
// on its object or below (active ones, all found before any outline is made), it adds a bare
// child "Outline" to that renderer's object, at the same world position and rotation, holding
// only a sprite renderer: the original's sprite, size, flips and sorting layer, colour `_color`,
// local scale `_scale` on all axes and sorting order one below the original's, so it shows as a
// border behind it. Nothing else is copied: no behaviours, no children.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace Game {

class SpriteOutliner : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<SpriteOutliner> f);

 protected:
  void Awake() override;

 private:
  engine::Color _color = engine::Color::white();
  float _scale = 1.1f;
};

}  // namespace Game
