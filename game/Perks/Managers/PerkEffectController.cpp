/*
 * Reacts to a newly taken perk by raising run damage if its type is ATK, then announces it.
 * PerkApplied comes last, so its listeners run after the damage change.
 */
#include "game/Perks/Managers/PerkEffectController.h"

#include "engine/core/Numbers.h"
#include "engine/data/TypeRegistry.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"

ENGINE_REGISTER(Game::PerkEffectController);

namespace Game {

void PerkEffectController::OnAwake() { ListenWhileEnabled(PerkManager::PerkAdded, &PerkEffectController::OnPerkAdded); }

void PerkEffectController::OnPerkAdded(const PerkConfig& config) {
  if (config.effectType == PerkEffectType::ATK) {
    PlayerStatsManager& stats = *PlayerStatsManager::instance;
    // Value 0.25 with permanent damage 10 gives 2.5, which rounds to 2.
    const float bonus = config.value * static_cast<float>(stats.GetPermanentDamage());
    stats.UpgradeDamage(false, engine::RoundToInt(bonus));
  }
  PerkApplied.Raise(config);
}

}  // namespace Game
