/*
 * Grants absorbed hits in two steps: entering combat stores the amount, and the next turn start
 * moves it to the hero. The mode change must therefore come before the turn start that is to pay
 * it out.
 */
#include "game/Perks/Managers/ImmuneFirstTurnsPerkController.h"

#include "engine/core/Numbers.h"
#include "engine/data/TypeRegistry.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/Perks/Managers/PerkHero.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Player/Player.h"
#include "game/StatusEffects/GetOrAddEffect.h"
#include "game/StatusEffects/ImmunityEffect.h"
#include "game/Turn/Managers/TurnQueue.h"

ENGINE_REGISTER(Game::ImmuneFirstTurnsPerkController);

namespace Game {

void ImmuneFirstTurnsPerkController::Awake() {
  ListenWhileEnabled(GameModeManager::GameModeChanged, &ImmuneFirstTurnsPerkController::OnGameModeChanged);
  ListenWhileEnabled(TurnQueue::TurnStepChanged, &ImmuneFirstTurnsPerkController::OnTurnStepChanged);
}

void ImmuneFirstTurnsPerkController::OnGameModeChanged(GameMode mode) {
  if (mode == GameMode::Combat) {
    // Read once at entry, so a perk taken during the fight counts from the next one. Assignment
    // also replaces an amount never paid out.
    _immunityTurnsRemaining =
        engine::RoundToInt(PerkManager::instance->GetOwnedPerksBonusSum(PerkEffectType::IMMUNE_TURN));
  }
}

void ImmuneFirstTurnsPerkController::OnTurnStepChanged(TurnStep step) {
  if (step != TurnStep::TurnStart || _immunityTurnsRemaining <= 0) return;
  Player* hero = PerkHero();
  // The amount stays pending, so a later turn start can still grant it.
  if (!hero) return;
  GetOrAddEffect<ImmunityEffect>(*hero->gameObject()).hitsRemaining += _immunityTurnsRemaining;
  // Clearing it makes the grant happen once: with 2 stored, the first turn adds 2 hits and the
  // second adds none.
  _immunityTurnsRemaining = 0;
}

}  // namespace Game
