#pragma once
// Game::PlayerAnimator — the hero's presentation, on the hero's object next to Player. It holds the
// two transforms other parts animate: `view`, the hero's figure (scaled by the link scoring, and
// the point scored gems fly to), and `shieldDefence`, the hero's shield picture (grown during
// defence links). Between turns the figure rests at scale 1 and the shield at scale 0.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"

namespace Game {

class PlayerAnimator : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> view;
  engine::Ref<engine::Transform> shieldDefence;

  static void Describe(engine::Fields<PlayerAnimator> f);
};

}  // namespace Game
