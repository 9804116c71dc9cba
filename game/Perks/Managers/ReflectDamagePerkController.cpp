/*
 * Hurts an attacking enemy in return, on each EnemyAttacked event, while the hero's Defence is in
 * full defence. The share comes from PerkManager at the moment of the hit, so newly taken perks
 * count at once.
 */
#include "game/Perks/Managers/ReflectDamagePerkController.h"

#include "engine/core/Numbers.h"
#include "engine/data/TypeRegistry.h"
#include "game/Defence/Defence.h"
#include "game/Enemies/Enemy.h"
#include "game/Health/Health.h"
#include "game/Perks/Managers/PerkHero.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Player/Player.h"

ENGINE_REGISTER(Game::ReflectDamagePerkController);

namespace Game {

void ReflectDamagePerkController::Awake() {
  ListenWhileEnabled(Enemy::EnemyAttacked, &ReflectDamagePerkController::OnEnemyAttacked);
}

void ReflectDamagePerkController::OnEnemyAttacked(Enemy* enemy, int) {
  Player* hero = PerkHero();
  const Defence* defence = hero ? hero->GetComponent<Defence>() : nullptr;
  if (!enemy || !defence || !defence->fullDefence) return;
  const float sum = PerkManager::instance->GetOwnedPerksBonusSum(PerkEffectType::DEF_GEM_REFLECT);
  // Uses the enemy's configured damage, not the event's amount. A sum of 0.3 against damage 12
  // gives 3.6, so 4; 0.1 against 4 gives 0.4, which rounds to 0 and takes nothing.
  const int n = engine::RoundToInt(sum * static_cast<float>(enemy->enemyConfig.damage));
  if (n <= 0) return;
  Health* health = enemy->GetComponent<Health>();
  if (health) health->SetCurrentHealth(health->currentHealth() - n);
}

}  // namespace Game
