/*
 * Makes one roll per turn start and, on success, leaves a single dodge on the hero in the same
 * DodgeEffect that DodgeAnyHitPerkController uses. It keeps no state of its own, and nothing here
 * takes an unused dodge away.
 */
#include "game/Perks/Managers/DodgeFirstHitPerkController.h"

#include "engine/core/Random.h"
#include "engine/data/TypeRegistry.h"
#include "game/Perks/Managers/PerkHero.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Player/Player.h"
#include "game/StatusEffects/DodgeEffect.h"
#include "game/StatusEffects/GetOrAddEffect.h"
#include "game/Turn/Managers/TurnQueue.h"

ENGINE_REGISTER(Game::DodgeFirstHitPerkController);

namespace Game {

void DodgeFirstHitPerkController::Awake() {
  ListenWhileEnabled(TurnQueue::TurnStepChanged, &DodgeFirstHitPerkController::OnTurnStepChanged);
}

void DodgeFirstHitPerkController::OnTurnStepChanged(TurnStep step) {
  if (step != TurnStep::TurnStart) return;
  Player* hero = PerkHero();
  if (!hero) return;
  const float r = engine::Random::Value();
  if (PerkManager::instance->GetOwnedPerksBonusSum(PerkEffectType::DODGE_FIRST_HIT) > r) {
    // Assigned, not added: a dodge left from an earlier turn does not build up to 2.
    GetOrAddEffect<DodgeEffect>(*hero->gameObject()).dodgesLeft = 1;
  }
}

}  // namespace Game
