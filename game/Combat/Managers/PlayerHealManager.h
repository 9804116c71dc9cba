#pragma once
// Game::PlayerHealManager — the hero's heal turn. At PlayerAttack, when the first linked gem's type
// is one of `_healGemTypes`, Heal(): amount = the turn's score; raise PlayerHealStarted(amount);
// a pooled copy of PlayerConfig::healParticle at the hero + up bursts exactly `amount` particles;
// the hero's health rises by amount (clamped at its maximum by the setter); after 1 s
// FinishAttacking (wait TurnConfig::delayAfterPlayerAttacks, NextStep); 1 s later the particle
// goes back to its pool.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Turn/TurnStep.h"
#include "game/Utils/Singleton.h"

namespace Game {

class GemTypeConfig;
class Player;
class PlayerConfig;
class TurnConfig;

class PlayerHealManager : public Singleton<PlayerHealManager> {
 public:
  static inline engine::Event<int> PlayerHealStarted;

  void Heal();
  engine::Routine FinishAttacking();

  static void Describe(engine::Fields<PlayerHealManager> f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTurnStepChanged(TurnStep currentStep);

  engine::Ref<PlayerConfig> _playerConfig;
  engine::Ref<TurnConfig> _turnConfig;
  std::vector<engine::Ref<GemTypeConfig>> _healGemTypes;
  engine::Ref<Player> _player;
};

}  // namespace Game
