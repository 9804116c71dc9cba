#pragma once
// Game::Health — the hit points of a fighter (the hero or an enemy), with a notification for every
// change. The combat formulas that produce the numbers live elsewhere; this component holds them
// and plays the shared feedback of a hit.
//
// SetMaxHealth(m): stores max(0, m), then raises MaxHealthChanged with the stored value. The
// current hit points are left as they are (they may exceed the new maximum until the next set).
//
// SetCurrentHealth(v), with `old` the value before:
// 1. stores 0 when v is negative, else the smaller of v and the maximum;
// 2. raises HealthChanged with the stored value;
// 3. when v <= old (the requested value, not the stored one): raises DamageReceived(old - v), plays
//    the haptic preset damagedHaptic, and when v < old the sound CharacterDamaged;
// 4. when the stored value is 0, plays the sound CharacterKilled (again on every such set).
// So a heal raises only HealthChanged; asking for the old value again is a hit of 0 (event and
// haptic, no hit sound); a hit reports the damage dealt, not the hit points lost (12 on 5 left
// reports 12). A damage that would leave the int range saturates at INT_MAX.
// Steps 3 and 4 need HapticsManager and SoundManager; without them the set fails with
// engine::MissingReference after the notifications it already raised.
//
// With `muteFeedback` set (by code: the arena's menu preview sets it on its enemies) only steps 1
// and 2 happen: no DamageReceived, haptic or sound, so a fighter that is only shown stays quiet.
//
// Events belong to the instance and are raised synchronously; listeners join when they are enabled.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Fields.h"

namespace Game {

class Health : public engine::Component {
 public:
  engine::Event<int> HealthChanged;
  engine::Event<int> MaxHealthChanged;
  engine::Event<int> DamageReceived;
  bool muteFeedback = false;

  int currentHealth() const { return _currentHealth; }
  void SetCurrentHealth(int value);
  int maxHealth() const { return _maxHealth; }
  void SetMaxHealth(int value);

  static void Describe(engine::Fields<Health> f);

 private:
  int _currentHealth = 0;
  int _maxHealth = 0;
};

}  // namespace Game
