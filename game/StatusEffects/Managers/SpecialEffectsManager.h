#pragma once
// Game::SpecialEffectsManager — owns the PostAttacksSpecialEffect step of the turn ring: it ticks
// the status effects once per turn (TryApplyEffects), then advances the turn (TurnQueue::NextStep,
// called from inside the step's notification, so the later steps are announced nested).
//
// The tick, over EnemiesManager's enemies in list order, dead ones included, per enemy in this
// order of kinds:
// - DOTEffect: with turns left and the enemy alive, the enemy loses `damage` through its Health
//   setter; a tick that kills spreads the effect (SpreadDotEffect); the turns count down and the
//   effect is removed at 0. With no turns left or a dead enemy it is removed without damage.
// - DamageBuffEffect: applied if not yet, counted down, and at 0 taken back exactly
//   (DamageBuffEffect::TakeBack) and removed.
// - FireDOTEffect: as DOTEffect, without the spread.
// Then the hero's ImmunityEffect.turnsRemaining, when above 0, goes down by 1. The hero's effects
// are never removed. Removal destroys the component (gone at the end of the frame).
//
// Spread: with s = the owned DOT_SPREAD perk sum > 0, the first living enemy in list order gets
// (get or add, overwriting) damage = round((1 + s) * damage), turns = maxTurns = the killed
// enemy's maxTurns. A target after the killed enemy ticks in the same pass.
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Turn/TurnStep.h"
#include "game/Utils/Singleton.h"

namespace Game {

class DOTEffect;
class DamageBuffEffect;
class Enemy;
class FireDOTEffect;
class PlayerConfig;

class SpecialEffectsManager : public Singleton<SpecialEffectsManager> {
 public:
  void OnTurnStepChanged(TurnStep currentStep);
  void TryApplyEffects();
  void ApplyDotEffect(Enemy& enemy, DOTEffect& dotEffect);
  void ApplyFireDotEffect(Enemy& enemy, FireDOTEffect& dotEffect);
  void ApplyDamageBuffEffect(Enemy& enemy, DamageBuffEffect& effect);
  void SpreadDotEffect(const DOTEffect& previousDotEffect);

  static void Describe(engine::Fields<SpecialEffectsManager> f);

 protected:
  void OnAwake() override;

 private:
  engine::Ref<PlayerConfig> _playerConfig;  // editor value; read by nothing
};

}  // namespace Game
