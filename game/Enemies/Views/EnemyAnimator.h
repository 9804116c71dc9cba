#pragma once
// Game::EnemyAnimator — the presentation of an enemy. `view` is the enemy's visual root: its
// sprites (and animator) are on it or below it, and the wave puts them on their lane's sorting
// layer.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace Game {

class EnemyAnimator : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> view;

  static void Describe(engine::Fields<EnemyAnimator> f);
};

}  // namespace Game
