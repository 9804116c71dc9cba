#include "game/Perks/Managers/HealEveryTurnPerkController.h"

#include "engine/data/TypeRegistry.h"
#include "game/Perks/Managers/PerkHero.h"
#include "game/Turn/Managers/TurnQueue.h"

ENGINE_REGISTER(Game::HealEveryTurnPerkController);

namespace Game {

void HealEveryTurnPerkController::OnEnable() { TurnQueue::TurnStepChanged.Join(this, &HealEveryTurnPerkController::OnTurnStepChanged); }

void HealEveryTurnPerkController::OnDisable() { TurnQueue::TurnStepChanged.Leave(this, &HealEveryTurnPerkController::OnTurnStepChanged); }

void HealEveryTurnPerkController::OnTurnStepChanged(TurnStep step) {
  if (step == TurnStep::TurnStart) HealHeroByPerk(PerkEffectType::HP_PER_TURN);
}

}  // namespace Game
