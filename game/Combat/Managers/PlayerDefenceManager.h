#pragma once
// Game::PlayerDefenceManager — the hero's defence turn. At PlayerAttack, when the first linked
// gem's type is one of `_defenceGemTypes`, Defend(type's effect config, a DefenceGemEffectConfig):
// 1. bonus = CombatFormulas::DefenceBonus(score, flatDefenceBonus, defenceStatMultiplier,
//    GetDefence(), sum(DEF_GEM_BONUS), GetPermanentDefence()); raise PlayerDefenceStarted(bonus);
// 2. a positive bonus is added to the hero's Defence (recorded in `_defenceBonus`); the hero's
//    fullDefence is set in every case;
// 3. after 1 s, FinishAttacking: wait TurnConfig::delayAfterPlayerAttacks, then NextStep.
//
// At the first of PostAttacksSpecialEffect, FinishLevelCheck, FinishCombatCheck after a defence
// turn, RemoveTemporaryDefenceBonus takes it back once: the defence loses the recorded bonus but
// never drops below the hero's defence stat (floored at 0), and fullDefence is cleared (also
// after a bonus of 0 or less). Later calls find nothing to undo.
//
// While a bonus is pending, a change of the hero's defence stat (which resets the hero's defence
// to the new stat) gets the turn's bonus added back on top, so the enemies still meet it.
//
// A defence gem type whose effect config is not a DefenceGemEffectConfig logs an error and the
// turn does not advance.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "game/Combat/Managers/HeroTurnManager.h"
#include "game/Turn/TurnStep.h"

namespace Game {

class GemEffectConfig;
class Player;

class PlayerDefenceManager : public HeroTurnManager<PlayerDefenceManager> {
 public:
  static inline engine::Event<int> PlayerDefenceStarted;

  int defenceBonus() const { return _defenceBonus; }

  void Defend(const GemEffectConfig& config);
  void RemoveTemporaryDefenceBonus();

  static void Describe(engine::Fields<PlayerDefenceManager> f);

 protected:
  void OnAwake() override;

 private:
  void OnTurnStepChanged(TurnStep currentStep);
  void OnDefenceUpdated(int defence);

  engine::Ref<Player> _player;
  int _defenceBonus = 0;
  bool _pending = false;                 // a defence turn's bonus or full defence still to take back
  engine::Subscription _defenceUpdated;  // joined while a bonus is pending
  engine::Ref<engine::GameObject> _defenceParticle;
};

}  // namespace Game
