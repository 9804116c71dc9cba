#include "game/Player/Config/PlayerConfig.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER(Game::PlayerConfig);

namespace Game {

void ChainAttackConfig::Describe(engine::Fields<ChainAttackConfig> f) {
  f.Add("arrowHitParticle", &ChainAttackConfig::arrowHitParticle);
  f.Add("jumpTime", &ChainAttackConfig::jumpTime);
  f.Add("chainParticle", &ChainAttackConfig::chainParticle);
}

void AOEAttackConfig::Describe(engine::Fields<AOEAttackConfig> f) {
  f.Add("arrowHitParticle", &AOEAttackConfig::arrowHitParticle);
}

void DOTAttackConfig::Describe(engine::Fields<DOTAttackConfig> f) {
  f.Add("arrowHitParticle", &DOTAttackConfig::arrowHitParticle);
}

void MeleeConfig::Describe(engine::Fields<MeleeConfig> f) {
  f.Add("distanceFromEnemy", &MeleeConfig::distanceFromEnemy);
  f.Add("jumpToEnemyTime", &MeleeConfig::jumpToEnemyTime);
  f.Add("basicAttackTime", &MeleeConfig::basicAttackTime);
  f.Add("delayBetweenAttacks", &MeleeConfig::delayBetweenAttacks);
  f.Add("delayAfterAttacks", &MeleeConfig::delayAfterAttacks);
  f.Add("delayAfterJumpBack", &MeleeConfig::delayAfterJumpBack);
}

void PlayerConfig::Describe(engine::Fields<PlayerConfig> f) {
  f.Add("arrowSpeedCurve", &PlayerConfig::arrowSpeedCurve);
  f.Add("arrowUpForce", &PlayerConfig::arrowUpForce);
  f.Add("arrowHitParticle", &PlayerConfig::arrowHitParticle);
  f.Add("healParticle", &PlayerConfig::healParticle);
  f.Add("locationStopDistance", &PlayerConfig::locationStopDistance);
  f.Add("chainAttack", &PlayerConfig::chainAttack);
  f.Add("aoeAttack", &PlayerConfig::aoeAttack);
  f.Add("dotAttack", &PlayerConfig::dotAttack);
  f.Add("melee", &PlayerConfig::melee);
}

}  // namespace Game
