/*
 * Stacks run defence hit by hit. The base tracks the hero and calls JoinHero for each new one; a
 * hit then goes from OnDamageReceived to the base's Apply, which comes back through UpgradeRun and
 * records the total for RemoveBonus.
 */
#include "game/Perks/Managers/DefenceForDamagePerkController.h"

#include "engine/core/Numbers.h"
#include "engine/data/TypeRegistry.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/Health/Health.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"

ENGINE_REGISTER(Game::DefenceForDamagePerkController);

namespace Game {

void DefenceForDamagePerkController::Awake() {
  // The base Awake must still run: it subscribes to hero spawns and takes back a bonus left in the
  // save.
  HeroBonusPerkController::Awake();
  ListenWhileEnabled(GameModeManager::GameModeChanged, &DefenceForDamagePerkController::OnGameModeChanged);
}

engine::Subscription DefenceForDamagePerkController::JoinHero(Health& health) {
  return health.DamageReceived.Subscribe(this, &DefenceForDamagePerkController::OnDamageReceived);
}

void DefenceForDamagePerkController::UpgradeRun(int amount) {
  PlayerStatsManager::instance->UpgradeDefence(false, amount);
}

void DefenceForDamagePerkController::OnDamageReceived(int amount) {
  if (amount <= 0 || GameModeManager::instance->currentGameMode() != GameMode::Combat) return;
  const float sum = PerkManager::instance->GetOwnedPerksBonusSum(PerkEffectType::DEF_FOR_DAMAGE);
  // The size of the hit plays no part: with sum 0.1 and permanent defence 20 each hit adds 2, so
  // three hits hold 6.
  const int n = engine::RoundToInt(sum * static_cast<float>(PlayerStatsManager::instance->GetPermanentDefence()));
  if (n <= 0) return;
  Apply(n);
  _buffed = true;
}

void DefenceForDamagePerkController::OnGameModeChanged(GameMode) { RemoveBonus(); }

}  // namespace Game
