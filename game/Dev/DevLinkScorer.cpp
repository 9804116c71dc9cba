#include "game/Dev/DevLinkScorer.h"

#include "engine/data/TypeRegistry.h"
#include "game/Turn/Managers/TurnQueue.h"

ENGINE_REGISTER(Game::DevLinkScorer);

namespace Game {

void DevLinkScorer::OnEnable() { TurnQueue::TurnStepChanged.Join(this, &DevLinkScorer::OnTurnStepChanged); }

void DevLinkScorer::OnDisable() { TurnQueue::TurnStepChanged.Leave(this, &DevLinkScorer::OnTurnStepChanged); }

void DevLinkScorer::OnTurnStepChanged(TurnStep step) {
  switch (step) {
    case TurnStep::PlayerAttack:
    case TurnStep::EnemyAttack:
    case TurnStep::PostAttacksSpecialEffect:
    case TurnStep::FinishLevelCheck:
    case TurnStep::FinishCombatCheck:
      TurnQueue::instance->NextStep();
      return;
    default:
      return;
  }
}

}  // namespace Game
