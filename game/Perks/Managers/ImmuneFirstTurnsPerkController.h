#pragma once
// Game::ImmuneFirstTurnsPerkController — IMMUNE_TURN: round(sum) absorbed hits granted at the first
// turn start of each fight.
//
// Entering Combat (GameModeChanged) sets `_immunityTurnsRemaining` = round(sum); the next TurnStart
// while it is above 0 adds it to the hero's ImmunityEffect (got or added) hitsRemaining and sets it
// to 0.
#include "engine/core/Component.h"
#include "game/GameMode/GameMode.h"
#include "game/Turn/TurnStep.h"

namespace Game {

class ImmuneFirstTurnsPerkController : public engine::Behaviour {
 protected:
  void Awake() override;

 private:
  void OnGameModeChanged(GameMode mode);
  void OnTurnStepChanged(TurnStep step);

  int _immunityTurnsRemaining = 0;
};

}  // namespace Game
