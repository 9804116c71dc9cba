/*
 * Filters turn steps down to TurnStart before calling HealHeroByPerk; without the filter the hero
 * would heal again at the other steps of the same turn.
 */
#include "game/Perks/Managers/HealEveryTurnPerkController.h"

#include "engine/data/TypeRegistry.h"
#include "game/Perks/Managers/PerkHero.h"
#include "game/Turn/Managers/TurnQueue.h"

ENGINE_REGISTER(Game::HealEveryTurnPerkController);

namespace Game {

void HealEveryTurnPerkController::Awake() {
  ListenWhileEnabled(TurnQueue::TurnStepChanged, &HealEveryTurnPerkController::OnTurnStepChanged);
}

void HealEveryTurnPerkController::OnTurnStepChanged(TurnStep step) {
  if (step == TurnStep::TurnStart) HealHeroByPerk(PerkEffectType::HP_PER_TURN);
}

}  // namespace Game
