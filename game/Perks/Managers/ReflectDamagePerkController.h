#pragma once
// Game::ReflectDamagePerkController — DEF_GEM_REFLECT: an enemy that hits the hero while the
// hero's Defence has fullDefence set (a defence turn) loses n = round(sum x its
// enemyConfig.damage) health, dodged and absorbed hits included. Only a positive n is taken: an
// enemy with a negative damage is never healed by it.
#include "engine/core/Component.h"

namespace Game {

class Enemy;

class ReflectDamagePerkController : public engine::Behaviour {
 protected:
  void Awake() override;

 private:
  void OnEnemyAttacked(Enemy* enemy, int damage);
};

}  // namespace Game
