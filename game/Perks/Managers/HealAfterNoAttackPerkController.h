#pragma once
// Game::HealAfterNoAttackPerkController — HP_NO_ATTACK: as each defence turn starts
// (PlayerDefenceManager::PlayerDefenceStarted) the hero heals round(sum x max health)
// (HealHeroByPerk).
#include "engine/core/Component.h"

namespace Game {

class HealAfterNoAttackPerkController : public engine::Behaviour {
 protected:
  void Awake() override;

 private:
  void OnPlayerDefenceStarted(int bonus);
};

}  // namespace Game
