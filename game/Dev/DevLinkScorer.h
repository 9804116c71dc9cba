#pragma once
// DEVELOPMENT STAND-IN — Game::DevLinkScorer takes the turn steps of the enemies' side on a board
// played without the campaign's managers, so that it can be played round after round in the
// window. It lives only in the DevBoardTutorial scene and goes with it.
//
// While enabled it listens to TurnQueue::TurnStepChanged: at EnemyAttack, PostAttacksSpecialEffect,
// FinishLevelCheck and FinishCombatCheck it calls NextStep at once while their owners
// (EnemyAttackManager, SpecialEffectsManager, FinishLevelController, EnemiesManager: campaign
// managers that scene does not load) are absent, so the next turn starts as soon as the
// hero's action (PlayerAttackManager, PlayerDefenceManager, PlayerHealManager of the Core scene)
// has ended.
#include "engine/core/Component.h"
#include "game/Turn/TurnStep.h"

namespace Game {

class DevLinkScorer : public engine::Behaviour {
 public:
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTurnStepChanged(TurnStep step);
};

}  // namespace Game
