#pragma once
// DEVELOPMENT STAND-IN — Game::DevLinkScorer takes the turn steps whose owners are not built yet,
// so that a board can be played round after round in the window: it goes when the combat turns
// land. It lives only in the DevBoard scenes.
//
// While enabled it listens to TurnQueue::TurnStepChanged: at EnemyAttack, PostAttacksSpecialEffect,
// FinishLevelCheck and FinishCombatCheck it calls NextStep at once while their owners
// (EnemyAttackManager, SpecialEffectsManager, FinishLevelController, EnemiesManager: campaign
// managers the DevBoard scenes do not load) are absent, so the next turn starts as soon as the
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
