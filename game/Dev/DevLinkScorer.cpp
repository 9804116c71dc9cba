#include "game/Dev/DevLinkScorer.h"

#include "engine/data/TypeRegistry.h"
#include "game/Combat/Managers/EnemyAttackManager.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/Levels/Managers/FinishLevelController.h"
#include "game/StatusEffects/Managers/SpecialEffectsManager.h"
#include "game/Turn/Managers/TurnQueue.h"

ENGINE_REGISTER(Game::DevLinkScorer);

namespace Game {

void DevLinkScorer::OnEnable() { TurnQueue::TurnStepChanged.Join(this, &DevLinkScorer::OnTurnStepChanged); }

void DevLinkScorer::OnDisable() { TurnQueue::TurnStepChanged.Leave(this, &DevLinkScorer::OnTurnStepChanged); }

void DevLinkScorer::OnTurnStepChanged(TurnStep step) {
  switch (step) {
    case TurnStep::EnemyAttack:
      // Owned by EnemyAttackManager where the campaign's managers are loaded.
      if (!EnemyAttackManager::instance) TurnQueue::instance->NextStep();
      return;
    case TurnStep::PostAttacksSpecialEffect:
      // Owned by SpecialEffectsManager where the campaign's managers are loaded.
      if (!SpecialEffectsManager::instance) TurnQueue::instance->NextStep();
      return;
    case TurnStep::FinishLevelCheck:
      // Owned by FinishLevelController where the campaign's managers are loaded.
      if (!FinishLevelController::instance) TurnQueue::instance->NextStep();
      return;
    case TurnStep::FinishCombatCheck:
      // Owned by EnemiesManager where the campaign's managers are loaded.
      if (!EnemiesManager::instance) TurnQueue::instance->NextStep();
      return;
    default:
      return;
  }
}

}  // namespace Game
