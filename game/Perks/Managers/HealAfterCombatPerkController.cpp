/*
 * Forwards each won combat to HealHeroByPerk, which already does nothing without a hero, a Health
 * or a matching perk, so no check is made here.
 */
#include "game/Perks/Managers/HealAfterCombatPerkController.h"

#include "engine/data/TypeRegistry.h"
#include "game/Perks/Managers/PerkHero.h"

ENGINE_REGISTER(Game::HealAfterCombatPerkController);

namespace Game {

void HealAfterCombatPerkController::Awake() {
  ListenWhileEnabled(EnemiesManager::CombatWon, &HealAfterCombatPerkController::OnCombatWon);
}

void HealAfterCombatPerkController::OnCombatWon(const EnemyList&) { HealHeroByPerk(PerkEffectType::HP_AFTER_COMBAT); }

}  // namespace Game
