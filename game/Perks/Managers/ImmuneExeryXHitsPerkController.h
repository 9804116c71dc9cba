#pragma once
// Game::ImmuneExeryXHitsPerkController — IMMUNE_X_HIT: every fourth enemy attack start of a fight
// grants the hero one absorbed hit while round(sum) is at least 1.
//
// Entering Combat (GameModeChanged) restarts the count `_hitID` at 0; each EnemyAttackStarted
// counts one, with or without the perk; at a multiple of 4, with round(sum) >= 1, the hero's
// ImmunityEffect (got or added) gains 1 hitsRemaining. The period is 4 whatever the value.
#include "engine/core/Component.h"
#include "game/GameMode/GameMode.h"

namespace Game {

class Enemy;

class ImmuneExeryXHitsPerkController : public engine::Behaviour {
 protected:
  void Awake() override;

 private:
  void OnGameModeChanged(GameMode mode);
  void OnEnemyAttackStarted(Enemy* enemy, int damage);

  int _hitID = 0;
};

}  // namespace Game
