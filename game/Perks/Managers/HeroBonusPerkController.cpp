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
  const int left = DataManager::GetInt(SaveKeys::perkBonusApplied + SaveName(), 0);
  if (left != 0) {
    DataManager::Transaction([&] {
      UpgradeRun(-left);
      DataManager::SetInt(SaveKeys::perkBonusApplied + SaveName(), 0);
    });
  }
}

void HeroBonusPerkController::OnEnable() {
  PlayerManager::NewPlayerSpawned.Join(this, &HeroBonusPerkController::OnNewPlayerSpawned);
  PlayerStatsManager::RunCleared.Join(this, &HeroBonusPerkController::OnRunCleared);
}

void HeroBonusPerkController::OnDisable() {
  PlayerManager::NewPlayerSpawned.Leave(this, &HeroBonusPerkController::OnNewPlayerSpawned);
  PlayerStatsManager::RunCleared.Leave(this, &HeroBonusPerkController::OnRunCleared);
  LeaveHeldHero();
  RemoveBonus();
}

Health* HeroBonusPerkController::HeroHealth() const { return _player ? _player->GetComponent<Health>() : nullptr; }

void HeroBonusPerkController::LeaveHeldHero() {
  if (Health* health = HeroHealth()) LeaveHero(*health);
  _player = {};
}

void HeroBonusPerkController::OnNewPlayerSpawned(engine::Ref<Player> newPlayer) {
  RemoveBonus();
  LeaveHeldHero();
  _player = newPlayer;
  if (Health* health = HeroHealth()) JoinHero(*health);
}

void HeroBonusPerkController::OnRunCleared() {
  _buffed = false;
  if (_bonusApplied != 0) SetApplied(0);
}

void HeroBonusPerkController::Apply(int amount) {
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
  DataManager::SetInt(SaveKeys::perkBonusApplied + SaveName(), amount);
}

}  // namespace Game
