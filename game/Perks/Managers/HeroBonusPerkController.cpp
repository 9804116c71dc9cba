/*
 * Keeps a temporary run bonus and its saved record in step across hero changes, restarts,
 * disabling and run clears. Derived controllers decide when to call Apply or RemoveBonus; both
 * pass through UpgradeRun and SetApplied, so _bonusApplied stays equal to what this controller has
 * added.
 */
#include "game/Perks/Managers/HeroBonusPerkController.h"

#include "engine/core/GameObject.h"
#include "game/Health/Health.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Managers/PlayerStatsManager.h"
#include "game/Player/Player.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"

namespace Game {

void HeroBonusPerkController::Awake() {
  ListenWhileEnabled(PlayerManager::NewPlayerSpawned, &HeroBonusPerkController::OnNewPlayerSpawned);
  ListenWhileEnabled(PlayerStatsManager::RunCleared, &HeroBonusPerkController::OnRunCleared);
  const int left = DataManager::GetInt(SaveKeys::PerkBonusAppliedKey(SaveName()), 0);
  if (left != 0) {
    DataManager::Transaction([&] {
      // Calls UpgradeRun directly because _bonusApplied is 0 here and must stay so: a saved 6
      // takes 6 off the stat, while Apply(-6) would record -6.
      UpgradeRun(-left);
      DataManager::SetInt(SaveKeys::PerkBonusAppliedKey(SaveName()), 0);
    });
  }
}

void HeroBonusPerkController::OnDisable() {
  LeaveHeldHero();
  RemoveBonus();
}

Health* HeroBonusPerkController::HeroHealth() const { return _player ? _player->GetComponent<Health>() : nullptr; }

void HeroBonusPerkController::LeaveHeldHero() {
  _heroHealth.Reset();
  _player = {};
}

void HeroBonusPerkController::OnNewPlayerSpawned(engine::Ref<Player> newPlayer) {
  // Done before the new hero is joined, so its first notification starts from 0 applied.
  RemoveBonus();
  LeaveHeldHero();
  _player = newPlayer;
  if (Health* health = HeroHealth()) _heroHealth = JoinHero(*health);
}

void HeroBonusPerkController::OnRunCleared() {
  _buffed = false;
  if (_bonusApplied != 0) SetApplied(0);
}

void HeroBonusPerkController::Apply(int amount) {
  // Both writes belong together: a stat saved without its amount could not be taken back by the
  // next Awake.
  DataManager::Transaction([&] {
    UpgradeRun(amount);
    SetApplied(_bonusApplied + amount);
  });
}

void HeroBonusPerkController::RemoveBonus() {
  if (_bonusApplied != 0) Apply(-_bonusApplied);
  _buffed = false;
}

void HeroBonusPerkController::SetApplied(int amount) {
  _bonusApplied = amount;
  DataManager::SetInt(SaveKeys::PerkBonusAppliedKey(SaveName()), amount);
}

}  // namespace Game
