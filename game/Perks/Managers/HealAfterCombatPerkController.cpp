#include "game/Perks/Managers/HealAfterCombatPerkController.h"

#include "engine/data/TypeRegistry.h"
#include "game/Perks/Managers/PerkHero.h"

ENGINE_REGISTER(Game::HealAfterCombatPerkController);

namespace Game {

void HealAfterCombatPerkController::OnEnable() { EnemiesManager::CombatWon.Join(this, &HealAfterCombatPerkController::OnCombatWon); }

void HealAfterCombatPerkController::OnDisable() { EnemiesManager::CombatWon.Leave(this, &HealAfterCombatPerkController::OnCombatWon); }

void HealAfterCombatPerkController::OnCombatWon(const EnemyList&) { HealHeroByPerk(PerkEffectType::HP_AFTER_COMBAT); }

}  // namespace Game
