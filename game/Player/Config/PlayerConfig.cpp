/*
 * Binds the attack settings to their data names and reports particles left unset. Each nested
 * record describes its own fields, and PlayerConfig's Describe joins them and registers Check.
 * Check turns every empty particle reference into an error placed at the matching field, including
 * those inside nested records.
 */
#include "game/Player/Config/PlayerConfig.h"

#include <fmt/format.h>

#include <optional>

#include "engine/data/ReadContext.h"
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

// The strings are the names used in the data, as in the header's sample, so renaming one means
// changing the data with it.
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
  // Registered with the fields so that the loader can run it on a config; it covers the particles
  // only, not the curve, distances or times.
  f.Check(&PlayerConfig::Check);
}

void PlayerConfig::Check(const PlayerConfig& config, engine::ReadContext& context) {
  // One row per particle, so a new particle field needs a row here as well as its Add line.
  struct Look {
    const char* record;  // nullptr: a field of the config itself
    const char* field;
    bool missing;
  };
  // The emptiness tests run while this table is built; the loop then only reads the results.
  const Look looks[] = {
      {nullptr, "arrowHitParticle", !config.arrowHitParticle},
      {nullptr, "healParticle", !config.healParticle},
      {"chainAttack", "arrowHitParticle", !config.chainAttack.arrowHitParticle},
      {"chainAttack", "chainParticle", !config.chainAttack.chainParticle},
      {"aoeAttack", "arrowHitParticle", !config.aoeAttack.arrowHitParticle},
      {"dotAttack", "arrowHitParticle", !config.dotAttack.arrowHitParticle},
  };
  for (const Look& look : looks) {
    // The loop goes on after an error, so one load reports every missing particle instead of
    // stopping at the first.
    if (!look.missing) continue;
    // Optional because top-level fields have no enclosing record. It is declared before the
    // field's scope, so it is destroyed after it and the scopes close innermost first.
    std::optional<engine::ReadContext::Scope> record;
    if (look.record) record.emplace(context, look.record);
    // For a missing chainParticle, the chainAttack scope is opened first and chainParticle inside
    // it, so the error lands on the nested field.
    engine::ReadContext::Scope at(context, look.field);
    context.Error(fmt::format("no {}: the fight shows nothing in its place", look.field));
  }
}

}  // namespace Game
