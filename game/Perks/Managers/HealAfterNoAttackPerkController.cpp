/*
 * Forwards the start of a player defence to HealHeroByPerk and ignores the event's number: the
 * heal depends on owned perks and max health, not on the defence gained.
 */
#include "game/Perks/Managers/HealAfterNoAttackPerkController.h"

#include "engine/data/TypeRegistry.h"
#include "game/Combat/Managers/PlayerDefenceManager.h"
#include "game/Perks/Managers/PerkHero.h"

ENGINE_REGISTER(Game::HealAfterNoAttackPerkController);

namespace Game {

void HealAfterNoAttackPerkController::Awake() {
  ListenWhileEnabled(PlayerDefenceManager::PlayerDefenceStarted,
                     &HealAfterNoAttackPerkController::OnPlayerDefenceStarted);
}

void HealAfterNoAttackPerkController::OnPlayerDefenceStarted(int) { HealHeroByPerk(PerkEffectType::HP_NO_ATTACK); }

}  // namespace Game
