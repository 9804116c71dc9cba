#pragma once
// Game::DodgeFirstHitPerkController — DODGE_FIRST_HIT: at every TurnStart a random fraction r is
// drawn; when sum > r the hero's DodgeEffect (got or added) is set to dodgesLeft = 1.
#include "engine/core/Component.h"
#include "game/Turn/TurnStep.h"

namespace Game {

class DodgeFirstHitPerkController : public engine::Behaviour {
 protected:
  void Awake() override;

 private:
  void OnTurnStepChanged(TurnStep step);
};

}  // namespace Game
