#pragma once
// Game::DodgeAnyHitPerkController — DODGE_CHANCE: at each enemy attack start
// (Enemy::EnemyAttackStarted) a random fraction r is drawn until a dodge was granted this turn;
// when sum > r the hero's DodgeEffect (got or added) is set to dodgesLeft = 1 and no further roll
// happens until the next TurnStart, whether or not the dodge is used.
#include "engine/core/Component.h"
#include "game/Turn/TurnStep.h"

namespace Game {

class Enemy;

class DodgeAnyHitPerkController : public engine::Behaviour {
 protected:
  void Awake() override;

 private:
  void OnTurnStepChanged(TurnStep step);
  void OnEnemyAttackStarted(Enemy* enemy, int damage);

  bool _dodgeUsedThisTurn = false;
};

}  // namespace Game
