#pragma once
// Game::GemTypeConfig — one gem type: its template, the two particle effects of its scoring and
// the effect of a link of this type.
//
// - `prefab`: the gem's template; its Gem component carries this asset in `gemType`, and so does
//   every pooled copy, also while it rests in its pool.
// - `destroyParticle`: spawned where a gem of this type is scored.
// - `chargeParticle`: spawned at the hero when a scored gem of this type reaches it.
// - `effectConfig`: the kind of attack or defence (GemEffectConfig.h); none for a heal type.
// A gem type without either particle is a load error at its field; scoring then shows nothing
// where the particle would be and the fight goes on.
//
//   {"type": "GemTypeConfig", "name": "GemAttack", "prefab": {"template": "GemAttack"},
//    "destroyParticle": {"template": "GemAttackDestroyParticle"},
//    "chargeParticle": {"template": "GemAttackChargeParticle"}, "effectConfig": "AttackEffect"}
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"

namespace engine {
class ParticleSystem;
}

namespace Game {

class GemEffectConfig;

class GemTypeConfig : public engine::Asset {
 public:
  engine::Ref<engine::GameObject> prefab;
  engine::Ref<engine::ParticleSystem> destroyParticle;
  engine::Ref<engine::ParticleSystem> chargeParticle;
  engine::Ref<GemEffectConfig> effectConfig;

  static void Describe(engine::Fields<GemTypeConfig> f);
  static void Check(const GemTypeConfig& type, engine::ReadContext& context);
};

}  // namespace Game
