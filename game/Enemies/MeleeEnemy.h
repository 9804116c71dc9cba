#pragma once
// Game::MeleeEnemy — an enemy that fights at close range. Its attack turn is not built yet:
// Attack ends at once without a hit, so a fight with it runs its turns with no enemy damage.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "game/Enemies/Enemy.h"

namespace Game {

class MeleeEnemy : public Enemy {
 public:
  engine::Routine Attack(engine::Ref<Player> player) override;

  static void Describe(engine::Fields<MeleeEnemy> f) { Enemy::Describe(f); }
};

}  // namespace Game
