/*
 * Gives the perk controllers one place to find the hero and to heal by a share of max health.
 * HealHeroByPerk builds on PerkHero.
 */
#include "game/Perks/Managers/PerkHero.h"

#include "engine/core/Numbers.h"
#include "game/Health/Health.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"

namespace Game {

Player* PerkHero() {
  if (!PlayerManager::instance) return nullptr;
  engine::Ref<Player> hero = PlayerManager::instance->GetPlayer();
  return hero ? hero.get() : nullptr;
}

void HealHeroByPerk(PerkEffectType type) {
  Player* hero = PerkHero();
  Health* health = hero ? hero->GetComponent<Health>() : nullptr;
  if (!health) return;
  const float sum = PerkManager::instance->GetOwnedPerksBonusSum(type);
  const int n = engine::RoundToInt(sum * static_cast<float>(health->maxHealth()));
  // Sum 0.1 with max health 80 adds 8; a sum of 0 leaves health untouched, so no setter call is
  // made.
  if (n != 0) health->SetCurrentHealth(health->currentHealth() + n);
}

}  // namespace Game
