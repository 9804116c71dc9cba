/*
 * Holds one run defence bonus sized by missing health and swaps it for a new one on a hit. The
 * base supplies the hero, the saved amount and Apply/RemoveBonus, which reach the stat through
 * UpgradeRun. Healing alone does not resize the bonus, since only damage is listened to.
 */
#include "game/Perks/Managers/DefenceForHPLostPerkController.h"

#include "engine/core/Numbers.h"
#include "engine/data/TypeRegistry.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/Health/Health.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"

ENGINE_REGISTER(Game::DefenceForHPLostPerkController);

namespace Game {

void DefenceForHPLostPerkController::Awake() {
  HeroBonusPerkController::Awake();
  ListenWhileEnabled(GameModeManager::GameModeChanged, &DefenceForHPLostPerkController::OnGameModeChanged);
}

engine::Subscription DefenceForHPLostPerkController::JoinHero(Health& health) {
  return health.DamageReceived.Subscribe(this, &DefenceForHPLostPerkController::OnDamageReceived);
}

void DefenceForHPLostPerkController::UpgradeRun(int amount) {
  PlayerStatsManager::instance->UpgradeDefence(false, amount);
}

void DefenceForHPLostPerkController::OnDamageReceived(int amount) {
  if (amount <= 0) return;
  const Health* health = HeroHealth();
  if (!health || health->maxHealth() <= 0) return;
  const float ratio = static_cast<float>(health->currentHealth()) / static_cast<float>(health->maxHealth());
  const float sum = PerkManager::instance->GetOwnedPerksBonusSum(PerkEffectType::DEF_FOR_LOST_HP);
  const float lost = (1.0f - ratio) / 10.0f;
  // Health 40 of 100, sum 1 and permanent defence 50 give 0.06 x 50 = 3; a later hit that leaves
  // 80 of 100 gives 1, so the bonus can also shrink.
  const int n =
      engine::RoundToInt(lost * (sum * static_cast<float>(PlayerStatsManager::instance->GetPermanentDefence())));
  if (n <= 0 || n == _bonusApplied) return;
  // Apply adds to what is held, so the old amount comes off first: going from 3 to 5 must end at
  // 5, not 8.
  RemoveBonus();
  Apply(n);
  _buffed = true;
}

void DefenceForHPLostPerkController::OnGameModeChanged(GameMode) { RemoveBonus(); }

}  // namespace Game
