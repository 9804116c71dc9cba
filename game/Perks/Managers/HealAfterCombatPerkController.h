#pragma once
// Game::HealAfterCombatPerkController — HP_AFTER_COMBAT: on every EnemiesManager::CombatWon (the
// arena's too) the hero heals round(sum x max health) (HealHeroByPerk).
#include "engine/core/Component.h"
#include "game/Enemies/Managers/EnemiesManager.h"

namespace Game {

class HealAfterCombatPerkController : public engine::Behaviour {
 protected:
  void Awake() override;

 private:
  void OnCombatWon(const EnemyList& enemies);
};

}  // namespace Game
