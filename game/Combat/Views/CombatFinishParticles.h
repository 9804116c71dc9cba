#pragma once
// Game::CombatFinishParticles — pays a won campaign fight: the wave's gold at once into the run
// balance of the default currency, its experience counted into the hero's over one second, with a
// stream of experience particles, a sound and a haptic pulse at each step.
//
// OnCombatWon(enemies), while enabled (EnemiesManager::CombatWon):
// 1. In the arena: nothing (the arena pays its own reward).
// 2. gold and exp: the sums of enemyConfig.gold and enemyConfig.exp over the wave.
// 3. exp bonus = round(sum(EXP_BONUS) x exp); gold += round(sum(GOLD_BONUS) x gold), single
//    precision, ties to even. Gold above 0 goes to CurrencyManager::AddRunDefaultCurrency.
// 4. exp += exp bonus. Nothing more when exp <= 0 or on the chapter's last day (dayNumber >= days
//    - 1). A level without a chapter pays no experience (with a warning): it has no last day.
// 5. The sound CollectCoin; `_expEffect` plays at an emission rate of min(`_particleMultiplier` x
//    exp, `_maxParticleCount`).
// 6. A count-up still running from an earlier win is completed (its experience paid in full);
//    then `_addExpTween` counts an int from 0 to exp over 1 s after `_delayBeforeCurrencyAdded`
//    seconds (default ease); each step that rises adds the rise with
//    ExperienceManager::AddExperience and plays the haptic preset expCollectedHaptic. The steps
//    add up to exp exactly; several steps let a large reward raise several levels.
// When disabled it leaves the notification and completes `_addCoinsTween` and `_addExpTween`
// (the rest of the experience is paid at once) while the ExperienceManager still lives; without
// it they are killed, paying nothing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Enemies/Managers/EnemiesManager.h"

namespace engine {
class UiParticles;
}

namespace Game {

class CombatFinishParticles : public engine::Behaviour {
 public:
  void OnCombatWon(const EnemyList& enemies);

  static void Describe(engine::Fields<CombatFinishParticles> f);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void CountExperience(int exp);

  engine::Ref<engine::UiParticles> _expEffect;
  engine::Ref<engine::UiParticles> _coinEffect;
  float _delayBeforeCurrencyAdded = 1;
  int _maxParticleCount = 0;
  float _particleMultiplier = 0;
  engine::Tween _addCoinsTween;
  engine::Tween _addExpTween;
};

}  // namespace Game
