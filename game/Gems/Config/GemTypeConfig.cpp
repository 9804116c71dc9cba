/*
 * Binds a gem type's fields to content and reports absent particles as errors at their fields,
 * leaving the asset itself unchanged.
 */
#include "game/Gems/Config/GemTypeConfig.h"

#include <fmt/format.h>

#include <utility>

#include "engine/data/ReadContext.h"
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
  // The check covers the particles only: an absent effectConfig is valid, and an absent prefab
  // makes GemsSpawner::RefillBoard throw when the type is drawn.
  f.Check(&GemTypeConfig::Check);
}

void GemTypeConfig::Check(const GemTypeConfig& type, engine::ReadContext& context) {
  const std::pair<const char*, bool> looks[] = {{"destroyParticle", !type.destroyParticle},
                                                {"chargeParticle", !type.chargeParticle}};
  for (auto [field, missing] : looks) {
    if (!missing) continue;
    // Stays open while Error runs, so the message is placed at this field, and closes before the
    // next one.
    engine::ReadContext::Scope at(context, field);
    context.Error(fmt::format("gem type '{}' has no {}; its gems are scored without it", type.name(), field));
  }
}

}  // namespace Game
