/*
 * Gives out the current events of a day event list and copies lists so that a copy can be narrowed
 * without touching the authored one. A clone stores its events as a selection of pointers and
 * leaves its own `events` member empty, so the authored list must outlive the clone and the
 * pointers taken from either.
 */
#include "game/Chapters/Config/DayEvents.h"

#include "engine/data/TypeRegistry.h"
#include "game/Enemies/Config/EnemiesListConfig.h"

ENGINE_REGISTER(Game::ChoiceEventsConfig);
ENGINE_REGISTER(Game::CombatEventsConfig);
ENGINE_REGISTER(Game::NeutralEventsConfig);
ENGINE_REGISTER(Game::PassiveEventsConfig);

namespace Game {

// A selection that is set but empty still counts and yields no events; the authored ones return
// only while nothing was ever set.
std::vector<DayEventConfig*> DayEvents::GetDayEvents() const { return _selection ? *_selection : AuthoredEvents(); }

void ChoiceEventsConfig::Describe(engine::Fields<ChoiceEventsConfig> f) {
  f.Add("events", &ChoiceEventsConfig::events);
}

// A field added to this class must be copied here too, or clones fall back to its default.
std::unique_ptr<DayEvents> CombatEventsConfig::Clone() const {
  auto clone = CloneEvents<CombatEventsConfig>();
  clone->enemies = enemies;
  clone->tiersMinDay = tiersMinDay;
  clone->eliteCombatChance = eliteCombatChance;
  return clone;
}

void CombatEventsConfig::Describe(engine::Fields<CombatEventsConfig> f) {
  f.Add("enemies", &CombatEventsConfig::enemies);
  f.Add("tiersMinDay", &CombatEventsConfig::tiersMinDay);
  f.Add("eliteCombatChance", &CombatEventsConfig::eliteCombatChance);
  f.Add("events", &CombatEventsConfig::events);
}

void NeutralEventsConfig::Describe(engine::Fields<NeutralEventsConfig> f) {
  f.Add("events", &NeutralEventsConfig::events);
}

std::unique_ptr<DayEvents> PassiveEventsConfig::Clone() const {
  auto clone = CloneEvents<PassiveEventsConfig>();
  clone->positiveWeight = positiveWeight;
  clone->negativeWeight = negativeWeight;
  return clone;
}

void PassiveEventsConfig::Describe(engine::Fields<PassiveEventsConfig> f) {
  f.Add("positiveWeight", &PassiveEventsConfig::positiveWeight);
  f.Add("negativeWeight", &PassiveEventsConfig::negativeWeight);
  f.Add("events", &PassiveEventsConfig::events);
}

}  // namespace Game
