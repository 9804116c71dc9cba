#pragma once
// Game::DefenceForHPLostPerkController — DEF_FOR_LOST_HP: a run defence bonus that grows with the
// share of health the hero has lost, recomputed on each hit.
//
// On the held hero's DamageReceived(amount), when amount > 0 (in every mode): with ratio = current
// / max health after the hit, n = round(((1 - ratio) / 10) x (sum x GetPermanentDefence())), each
// step in single precision; a hero with max health 0 or less gives n = 0. When n <= 0 or n equals
// the applied bonus nothing changes; otherwise the applied bonus is replaced by n. On every
// GameModeChanged the applied bonus is removed. Following the hero, saving and the run clear:
// HeroBonusPerkController.
#include "game/GameMode/GameMode.h"
#include "game/Perks/Managers/HeroBonusPerkController.h"

namespace Game {

class DefenceForHPLostPerkController : public HeroBonusPerkController {
 protected:
  void Awake() override;
  engine::Subscription JoinHero(Health& health) override;
  void UpgradeRun(int amount) override;
  std::string SaveName() const override { return "DefenceForHPLost"; }

 private:
  void OnDamageReceived(int amount);
  void OnGameModeChanged(GameMode mode);
};

}  // namespace Game
