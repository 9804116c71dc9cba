#pragma once
// Game::WorldSpaceUIFaceFront — keeps a world-space label or bar upright: after every frame's
// updates its world rotation is set to none (identity), whatever its parents do.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace Game {

class WorldSpaceUIFaceFront : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<WorldSpaceUIFaceFront>) {}

 protected:
  void LateUpdate() override;
};

}  // namespace Game
