#include "game/Gems/Config/GemTypeConfig.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "game/Gems/Config/GemEffectConfig.h"

ENGINE_REGISTER(Game::GemTypeConfig);

namespace Game {

void GemTypeConfig::Describe(engine::Fields<GemTypeConfig> f) {
  f.Add("prefab", &GemTypeConfig::prefab);
  f.Add("destroyParticle", &GemTypeConfig::destroyParticle);
  f.Add("chargeParticle", &GemTypeConfig::chargeParticle);
  f.Add("effectConfig", &GemTypeConfig::effectConfig);
}

}  // namespace Game
