#pragma once
// Game::DayEventEffectController — applies the rewards and penalties of day events to the run:
// experience, run coins, the hero's current health and its run bonuses to max health, damage and
// defence.
//
// - A passive event is applied the moment it becomes the day's event (ChapterManager::
//   DayEventChanged), unless it was restored already resolved from a saved run; a choice's picked
//   option is applied when the day log calls ExecuteEffects with its two effects.
// - After each application: DayEffectsResolved is raised (the run save keeps the hero's health,
//   the level finish tests for the hero's death), then "run_LastEventResolved" = true — unless
//   the run has ended meanwhile (the state left Gameplay: a lethal effect lost the level and its
//   run save was cleared), so a lost run leaves no resolved flag behind.
//
// Effects, in the order given (products in single precision, rounded ties to even):
//   EXP    ExperienceManager::AddExperience(round(v))
//   GOLD   CurrencyManager::AddRunDefaultCurrency(round(v))
//   HP     health step with fraction v: d = round(v * GetMaxHealth()); the hero's health becomes
//          c + d, but at least 1 (a penalty never kills; the Health clamps to its maximum)
//   MAXHP  UpgradeMaxHealth(run, round(v * GetPermanentHealth()))
//   ATK    UpgradeDamage(run, round(v * GetPermanentDamage()))
//   DEF    UpgradeDefence(run, round(v * GetPermanentDefence()))
//   NONE   nothing
// A passive event applies its non-zero fields in the order expGain, goldGain, healthBonus,
// maxHealthBonus, damageBonus, defenceBonus with the same actions. A MAXHP cut can bring the
// maximum, and with it the hero's health, to 0: that is the only lethal effect.
// A missing manager or hero fails the effect with engine::MissingReference (logged at the
// callback boundary); effects already applied stay.
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/Chapters/Config/RewardType.h"
#include "game/Utils/Singleton.h"

namespace Game {

struct DayEventConfig;
struct PassiveEvent;

class DayEventEffectController : public Singleton<DayEventEffectController> {
 public:
  using Effect = std::pair<RewardType, float>;

  static inline engine::Event<> DayEffectsResolved;

  void ExecuteEffects(const std::vector<Effect>& effects);
  void ExecuteEffect(const Effect& effect);
  void ExecutePassiveEvent(const PassiveEvent& passiveEvent);

 protected:
  void OnAwake() override;

 private:
  void OnDayEventChanged(DayEventConfig* config);
  void AddHealth(float fraction);
  void Resolved();
};

}  // namespace Game
