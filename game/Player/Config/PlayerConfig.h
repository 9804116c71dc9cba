#pragma once
// Game::PlayerConfig — presentation and timing of the hero's attacks, read by the combat turns and
// by the chapter map. Particle fields name templates (their root's ParticleSystem), spawned from
// the pools.
//
//   {"type": "PlayerConfig", "name": "PlayerConfig", "arrowSpeedCurve": [[0, 12], [5, 20]],
//    "arrowUpForce": 1.5, "arrowHitParticle": {"template": "HitSpark"}, ...,
//    "melee": {"distanceFromEnemy": 1.2, "jumpToEnemyTime": 0.25, ...}}
#include "engine/core/Curve.h"
#include "engine/core/Object.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"

namespace engine {
class ParticleSystem;
}

namespace Game {

// Chain attack: the hit effect, and the effect that jumps from one enemy to the next in jumpTime s.
struct ChainAttackConfig {
  engine::Ref<engine::ParticleSystem> arrowHitParticle;
  float jumpTime = 0;
  engine::Ref<engine::ParticleSystem> chainParticle;
  static void Describe(engine::Fields<ChainAttackConfig> f);
};

// Area attack: its hit effect.
struct AOEAttackConfig {
  engine::Ref<engine::ParticleSystem> arrowHitParticle;
  static void Describe(engine::Fields<AOEAttackConfig> f);
};

// Damage-over-time attack: its hit effect.
struct DOTAttackConfig {
  engine::Ref<engine::ParticleSystem> arrowHitParticle;
  static void Describe(engine::Fields<DOTAttackConfig> f);
};

// A melee hero's swings, in world units and seconds.
struct MeleeConfig {
  // The hero lands this far to the left of its target.
  float distanceFromEnemy = 0;
  // Duration of the jump to the target and of the jump back, and the wait after the jump in.
  float jumpToEnemyTime = 0;
  // Wait of one swing before its damage lands, divided by arrowSpeedCurve at the swing's index.
  float basicAttackTime = 0;
  float delayBetweenAttacks = 0;  // after each swing
  float delayAfterAttacks = 0;    // after the last swing, before the jump back
  float delayAfterJumpBack = 0;   // after the jump back, before the attack ends
  static void Describe(engine::Fields<MeleeConfig> f);
};

class PlayerConfig : public engine::Asset {
 public:
  // Evaluated at a shot's index within one attack: a ranged shot flies its distance divided by
  // this value (world units per second); a melee swing waits melee.basicAttackTime divided by it.
  engine::AnimationCurve arrowSpeedCurve;
  // Height of the arc of the hero's arrows (scaled down for near targets), world units.
  float arrowUpForce = 0;
  engine::Ref<engine::ParticleSystem> arrowHitParticle;  // hit effect of the plain attack
  engine::Ref<engine::ParticleSystem> healParticle;      // shown at the hero by a heal link
  // Distance at which the hero stops before a choice location without a stop point of its own.
  float locationStopDistance = 0;
  ChainAttackConfig chainAttack;
  AOEAttackConfig aoeAttack;
  DOTAttackConfig dotAttack;
  MeleeConfig melee;

  static void Describe(engine::Fields<PlayerConfig> f);
  // Each particle left out is a load error at its field; the fight then plays without that look.
  static void Check(const PlayerConfig& config, engine::ReadContext& context);
};

}  // namespace Game
