/*
 * Counts enemy attack starts within a fight and adds an absorbed hit to the hero's ImmunityEffect
 * on each fourth one. The count restarts on entering combat, not on leaving it.
 */
#include "game/Perks/Managers/ImmuneExeryXHitsPerkController.h"

#include "engine/core/Numbers.h"
#include "engine/data/TypeRegistry.h"
#include "game/Enemies/Enemy.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/Perks/Managers/PerkHero.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Player/Player.h"
#include "game/StatusEffects/GetOrAddEffect.h"
#include "game/StatusEffects/ImmunityEffect.h"

ENGINE_REGISTER(Game::ImmuneExeryXHitsPerkController);

namespace Game {

void ImmuneExeryXHitsPerkController::Awake() {
  ListenWhileEnabled(GameModeManager::GameModeChanged, &ImmuneExeryXHitsPerkController::OnGameModeChanged);
  ListenWhileEnabled(Enemy::EnemyAttackStarted, &ImmuneExeryXHitsPerkController::OnEnemyAttackStarted);
}

void ImmuneExeryXHitsPerkController::OnGameModeChanged(GameMode mode) {
  if (mode == GameMode::Combat) _hitID = 0;
}

void ImmuneExeryXHitsPerkController::OnEnemyAttackStarted(Enemy*, int) {
  // Counted before the perk is checked, so a perk taken after three attacks already pays out on
  // the fourth.
  ++_hitID;
  const int n = engine::RoundToInt(PerkManager::instance->GetOwnedPerksBonusSum(PerkEffectType::IMMUNE_X_HIT));
  // The rounded sum is only a gate: 0.4 rounds to 0 and grants nothing, while 3 still grants a
  // single hit.
  if (n < 1 || _hitID % 4 != 0) return;
  if (Player* hero = PerkHero()) GetOrAddEffect<ImmunityEffect>(*hero->gameObject()).hitsRemaining += 1;
}

}  // namespace Game
