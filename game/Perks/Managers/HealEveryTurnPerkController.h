#pragma once
// Game::HealEveryTurnPerkController — HP_PER_TURN: at every TurnStart (TurnQueue::TurnStepChanged;
// also the one that follows a won fight) the hero heals round(sum x max health) (HealHeroByPerk).
#include "engine/core/Component.h"
#include "game/Turn/TurnStep.h"

namespace Game {

class HealEveryTurnPerkController : public engine::Behaviour {
 protected:
  void Awake() override;

 private:
  void OnTurnStepChanged(TurnStep step);
};

}  // namespace Game
