/*
 * Shows a damage number at this object for each hit its owner takes. OnCriticalHit and
 * OnDamageReceived share `_critHit`, so that a critical hit, which is reported through both
 * events, shows one number.
 */
#include "game/Combat/Views/HitInfoSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/Combat/Managers/PlayerAttackManager.h"
#include "game/Combat/Views/HitInfoEffect.h"
#include "game/Enemies/Enemy.h"
#include "game/Health/Health.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"

ENGINE_REGISTER(Game::HitInfoSpawner);

namespace Game {

void HitInfoSpawner::Describe(engine::Fields<HitInfoSpawner> f) {
  f.Add("_hitInfoEffect", &HitInfoSpawner::_hitInfoEffect);
  f.Add("_critInfoEffect", &HitInfoSpawner::_critInfoEffect);
}

void HitInfoSpawner::Awake() { ListenWhileEnabled(PlayerAttackManager::CriticalHit, &HitInfoSpawner::OnCriticalHit); }

void HitInfoSpawner::OnEnable() {
  // A mark left from before the object was disabled would swallow the first normal number.
  _critHit = false;
  _myHealth = GetComponentInParent<Health>();
  if (!_myHealth) {
    engine::Log::Warning("HitInfoSpawner '{}': no Health on its object or its parents; disabled", name());
    SetEnabled(false);
    return;
  }
  _enabledSubscriptions.push_back(_myHealth->DamageReceived.Subscribe(this, &HitInfoSpawner::OnDamageReceived));
}

void HitInfoSpawner::OnDisable() { _enabledSubscriptions.clear(); }

void HitInfoSpawner::OnCriticalHit(Enemy* enemy, int dmg) {
  // CriticalHit is one event for the whole wave, so hits on other enemies are dropped here.
  Enemy* mine = GetComponentInParent<Enemy>();
  if (!mine || mine != enemy) return;
  Show(*_critInfoEffect, dmg);
  _critHit = true;
}

void HitInfoSpawner::OnDamageReceived(int dmg) {
  // The critical event comes before the health drops: a critical 24 shows its own number and sets
  // the mark, and the damage report that follows only clears it.
  if (_critHit) {
    _critHit = false;
    return;
  }
  Show(*_hitInfoEffect, dmg);
}

void HitInfoSpawner::Show(HitInfoEffect& effect, int dmg) {
  engine::GameObject* number = ObjectPoolManager::instance->Spawn(*effect.gameObject(), transform()->position());
  number->GetComponent<HitInfoEffect>()->Animate(dmg);
}

}  // namespace Game
