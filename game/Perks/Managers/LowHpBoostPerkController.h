#pragma once
// Game::LowHpBoostPerkController — ATK_LOW_HP_BOOST: a run damage bonus while the hero's health is
// below `lowHPThreshold` of its maximum.
//
// On the held hero's HealthChanged(current), with ratio = current / max health in single
// precision: below the threshold and not buffed, n = round(sum x GetPermanentDamage()) is applied
// (also when n is 0: a change by 0 that still announces the damage) and the controller is buffed;
// at or above the threshold while buffed, the bonus is removed. A hero with max health 0 or less
// reads as not low. Mode changes do not matter: the boost lasts through fights and days while
// health stays low. Following the hero, saving and the run clear: HeroBonusPerkController.
#include "engine/data/Fields.h"
#include "game/Perks/Managers/HeroBonusPerkController.h"

namespace Game {

class LowHpBoostPerkController : public HeroBonusPerkController {
 public:
  float lowHPThreshold = 0.5f;

  static void Describe(engine::Fields<LowHpBoostPerkController> f);

 protected:
  engine::Subscription JoinHero(Health& health) override;
  void UpgradeRun(int amount) override;
  std::string SaveName() const override { return "LowHpBoost"; }

 private:
  void OnHealthChanged(int current);
};

}  // namespace Game
