#pragma once
// Game::HitInfoSpawner — floats a damage number (HitInfoEffect) for every hit its fighter takes;
// placed on a fighter (an enemy or the hero) or below it.
//
// When enabled: the critical flag is cleared; the fighter's health is the first Health on its
// object or its parents; it joins that health's DamageReceived and
// PlayerAttackManager::CriticalHit. Without a Health above it the spawner logs one warning and
// disables itself. When disabled it leaves both (the health's only while it still exists).
// - OnCriticalHit(enemy, dmg): when the first Enemy on its object or its parents is `enemy`, a
//   pooled copy of `_critInfoEffect` at the spawner's world position animates `dmg`, and the next
//   damage report is skipped (the hero's attack announces the critical hit just before the health
//   drop of the same hit, so that hit shows one number). A spawner on the hero never shows one.
// - OnDamageReceived(dmg): skipped once after a critical number; otherwise a pooled copy of
//   `_hitInfoEffect` at the spawner's world position animates `dmg`. So a blocked or dodged hit
//   shows 0, a hit shows the damage dealt (12 on 5 hit points left shows 12), a heal shows nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace Game {

class Enemy;
class Health;
class HitInfoEffect;

class HitInfoSpawner : public engine::Behaviour {
 public:
  void OnCriticalHit(Enemy* enemy, int dmg);
  void OnDamageReceived(int dmg);

  static void Describe(engine::Fields<HitInfoSpawner> f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(HitInfoEffect& effect, int dmg);

  engine::Ref<HitInfoEffect> _hitInfoEffect;
  engine::Ref<HitInfoEffect> _critInfoEffect;
  engine::Ref<Health> _myHealth;
  bool _critHit = false;
  std::vector<engine::Subscription> _enabledSubscriptions;  // joined in OnEnable, left in OnDisable
};

}  // namespace Game
