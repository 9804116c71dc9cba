#pragma once
// Game::PlayerHealManager — the hero's heal turn. At PlayerAttack, when the first linked gem's type
// is one of `_healGemTypes`, Heal(): amount = the turn's score; raise PlayerHealStarted(amount);
// a pooled copy of PlayerConfig::healParticle at the hero + up bursts exactly `amount` particles;
// the hero's health rises by amount (clamped at its maximum by the setter); after 1 s
// FinishAttacking (wait TurnConfig::delayAfterPlayerAttacks, NextStep); 1 s later the particle
// goes back to its pool.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Combat/Managers/HeroTurnManager.h"
#include "game/Turn/TurnStep.h"

namespace Game {

class PlayerHealManager : public HeroTurnManager<PlayerHealManager> {
 public:
  static inline engine::Event<int> PlayerHealStarted;

  void Heal();

  static void Describe(engine::Fields<PlayerHealManager> f);

 protected:
  void OnAwake() override;

 private:
  void OnTurnStepChanged(TurnStep currentStep);
};

}  // namespace Game
