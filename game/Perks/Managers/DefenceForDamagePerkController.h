#pragma once
// Game::DefenceForDamagePerkController — DEF_FOR_DAMAGE: every hit the hero takes in a fight adds
// to the run defence until the game mode changes.
//
// On the held hero's DamageReceived(amount), when amount > 0 and the mode is Combat:
// n = round(sum x GetPermanentDefence()) in single precision; when n > 0 it is added to the run
// defence and to the applied bonus. On every GameModeChanged, whatever the mode, the applied bonus
// is removed. Following the hero, saving and the run clear: HeroBonusPerkController.
#include "game/GameMode/GameMode.h"
#include "game/Perks/Managers/HeroBonusPerkController.h"

namespace Game {

class DefenceForDamagePerkController : public HeroBonusPerkController {
 protected:
  void Awake() override;
  engine::Subscription JoinHero(Health& health) override;
  void UpgradeRun(int amount) override;
  std::string SaveName() const override { return "DefenceForDamage"; }

 private:
  void OnDamageReceived(int amount);
  void OnGameModeChanged(GameMode mode);
};

}  // namespace Game
