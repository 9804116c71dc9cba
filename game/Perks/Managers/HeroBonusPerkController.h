#pragma once
// Game::HeroBonusPerkController — the shared part of the perk controllers that follow the hero's
// health and hold a temporary run bonus (defence or damage) while a condition lasts.
//
// - Following the hero: while enabled it listens to PlayerManager::NewPlayerSpawned. On each, the
//   bonus still applied is removed (the run stats hold it until the new hero is announced), the
//   previous hero's health notification is left (when that hero still lives), the new hero is
//   held by handle and its Health's notification joined (JoinHero of the derived controller, whose
//   subscription the base holds). When disabled it leaves everything and removes the applied bonus.
// - Applying: Apply(n) adds n to the run bonus (UpgradeRun) and to `_bonusApplied`;
//   RemoveBonus() takes `_bonusApplied` back when it is not 0; both leave `_buffed` to say
//   whether a bonus is in force.
// - A run cleared (PlayerStatsManager::RunCleared) already zeroed the run bonuses: the
//   controller forgets its amount without removing it, so no run stat goes negative.
// - The applied amount is saved under "perkBonusApplied_" + SaveName(), in one transaction with
//   the stats it changed. At the creation step an amount left there (the game stopped while a
//   bonus was in force) is taken off the run stats, so a bonus never outlives its condition.
//
// A hero with no Health, or none announced yet, is not followed: the controller then does nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace Game {

class Health;
class Player;

class HeroBonusPerkController : public engine::Behaviour {
 protected:
  void Awake() override;
  void OnDisable() override;

  // Joins the derived controller's handler to the hero's health notification.
  virtual engine::Subscription JoinHero(Health& health) = 0;
  // Adds `amount` (negative to remove) to the controller's run stat.
  virtual void UpgradeRun(int amount) = 0;
  virtual std::string SaveName() const = 0;

  void Apply(int amount);
  void RemoveBonus();
  // The held hero's Health, or null when no live hero is held.
  Health* HeroHealth() const;

  engine::Ref<Player> _player;
  bool _buffed = false;
  int _bonusApplied = 0;

 private:
  void OnNewPlayerSpawned(engine::Ref<Player> newPlayer);
  void OnRunCleared();
  void LeaveHeldHero();
  void SetApplied(int amount);

  engine::Subscription _heroHealth;
};

}  // namespace Game
