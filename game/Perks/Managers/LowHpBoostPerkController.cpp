/*
 * Switches a run damage bonus on and off as health crosses a threshold. The base's Awake tracks
 * the hero and joins OnHealthChanged, and _buffed remembers which side health was on. The amount
 * is fixed when the bonus goes on; falling further does not raise it.
 */
#include "game/Perks/Managers/LowHpBoostPerkController.h"

#include "engine/core/Numbers.h"
#include "engine/data/TypeRegistry.h"
#include "game/Health/Health.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"

ENGINE_REGISTER(Game::LowHpBoostPerkController);

namespace Game {

void LowHpBoostPerkController::Describe(engine::Fields<LowHpBoostPerkController> f) {
  f.Add("lowHPThreshold", &LowHpBoostPerkController::lowHPThreshold);
}

engine::Subscription LowHpBoostPerkController::JoinHero(Health& health) {
  return health.HealthChanged.Subscribe(this, &LowHpBoostPerkController::OnHealthChanged);
}

void LowHpBoostPerkController::UpgradeRun(int amount) { PlayerStatsManager::instance->UpgradeDamage(false, amount); }

void LowHpBoostPerkController::OnHealthChanged(int current) {
  const Health* health = HeroHealth();
  if (!health) return;
  // The max health test comes first to avoid dividing by 0. With threshold 0.5 and max 100, 49 is
  // low and 50 is not.
  const bool low =
      health->maxHealth() > 0 && static_cast<float>(current) / static_cast<float>(health->maxHealth()) < lowHPThreshold;
  if (low && !_buffed) {
    const float sum = PerkManager::instance->GetOwnedPerksBonusSum(PerkEffectType::ATK_LOW_HP_BOOST);
    Apply(engine::RoundToInt(sum * static_cast<float>(PlayerStatsManager::instance->GetPermanentDamage())));
    // Set even when the amount rounds to 0, otherwise each further change at low health would
    // apply again.
    _buffed = true;
  } else if (!low && _buffed) {
    RemoveBonus();
  }
}

}  // namespace Game
