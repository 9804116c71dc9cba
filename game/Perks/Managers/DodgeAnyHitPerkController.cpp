/*
 * Rolls for a dodge as enemy attacks start and hands it to the hero through DodgeEffect. The two
 * handlers share _dodgeUsedThisTurn: a successful roll sets it, the next turn start clears it.
 */
#include "game/Perks/Managers/DodgeAnyHitPerkController.h"

#include "engine/core/Random.h"
#include "engine/data/TypeRegistry.h"
#include "game/Enemies/Enemy.h"
#include "game/Perks/Managers/PerkHero.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Player/Player.h"
#include "game/StatusEffects/DodgeEffect.h"
#include "game/StatusEffects/GetOrAddEffect.h"
#include "game/Turn/Managers/TurnQueue.h"

ENGINE_REGISTER(Game::DodgeAnyHitPerkController);

namespace Game {

void DodgeAnyHitPerkController::Awake() {
  ListenWhileEnabled(TurnQueue::TurnStepChanged, &DodgeAnyHitPerkController::OnTurnStepChanged);
  ListenWhileEnabled(Enemy::EnemyAttackStarted, &DodgeAnyHitPerkController::OnEnemyAttackStarted);
}

void DodgeAnyHitPerkController::OnTurnStepChanged(TurnStep step) {
  if (step == TurnStep::TurnStart) _dodgeUsedThisTurn = false;
}

void DodgeAnyHitPerkController::OnEnemyAttackStarted(Enemy*, int) {
  if (_dodgeUsedThisTurn) return;
  Player* hero = PerkHero();
  // Leaving before the roll keeps the turn's dodge available for a later attack.
  if (!hero) return;
  const float r = engine::Random::Value();
  // The comparison is strict, so a sum of 0 cannot win even against a roll of 0.
  if (PerkManager::instance->GetOwnedPerksBonusSum(PerkEffectType::DODGE_CHANCE) > r) {
    GetOrAddEffect<DodgeEffect>(*hero->gameObject()).dodgesLeft = 1;
    // Set on success only; after a failed roll the next attack rolls again.
    _dodgeUsedThisTurn = true;
  }
}

}  // namespace Game
