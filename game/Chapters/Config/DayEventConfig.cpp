/*
 * Registers the four kinds of day event and binds their authored keys to fields. The run-state
 * members are not listed here, so an event read from data starts with their defaults: unresolved,
 * not elite and without multipliers.
 */
#include "game/Chapters/Config/DayEventConfig.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(Game::ChoiceEvent);
ENGINE_REGISTER(Game::CombatEvent);
ENGINE_REGISTER(Game::NeutralEvent);
ENGINE_REGISTER(Game::PassiveEvent);

namespace Game {

// The strings are the keys used in the authored data, so renaming one means changing the assets as
// well. Each effect is paired with the value of the same suffix, such as effectA1 with valueA1.
void ChoiceEvent::Describe(engine::Fields<ChoiceEvent> f) {
  f.Add("id", &ChoiceEvent::id);
  f.Add("eventName", &ChoiceEvent::eventName);
  f.Add("description", &ChoiceEvent::description);
  f.Add("choiceTextA", &ChoiceEvent::choiceTextA);
  f.Add("choiceTextB", &ChoiceEvent::choiceTextB);
  f.Add("effectA1", &ChoiceEvent::effectA1);
  f.Add("valueA1", &ChoiceEvent::valueA1);
  f.Add("effectA2", &ChoiceEvent::effectA2);
  f.Add("valueA2", &ChoiceEvent::valueA2);
  f.Add("effectB1", &ChoiceEvent::effectB1);
  f.Add("valueB1", &ChoiceEvent::valueB1);
  f.Add("effectB2", &ChoiceEvent::effectB2);
  f.Add("valueB2", &ChoiceEvent::valueB2);
  f.Add("locationPrefab", &ChoiceEvent::locationPrefab);
}

void CombatEvent::Describe(engine::Fields<CombatEvent> f) {
  f.Add("id", &CombatEvent::id);
  f.Add("tier", &CombatEvent::tier);
  f.Add("enemyIDs", &CombatEvent::enemyIDs);
  f.Add("description", &CombatEvent::description);
  // The fight uses these templates; enemyIDs is only authoring data, so changing the IDs alone
  // does not change the enemies.
  f.Add("enemyPrefabs", &CombatEvent::enemyPrefabs);
}

void NeutralEvent::Describe(engine::Fields<NeutralEvent> f) { f.Add("description", &NeutralEvent::description); }

void PassiveEvent::Describe(engine::Fields<PassiveEvent> f) {
  f.Add("id", &PassiveEvent::id);
  f.Add("eventType", &PassiveEvent::eventType);
  f.Add("eventName", &PassiveEvent::eventName);
  f.Add("description", &PassiveEvent::description);
  f.Add("expGain", &PassiveEvent::expGain);
  f.Add("goldGain", &PassiveEvent::goldGain);
  // A fraction, not points: 0.25 stands for 50 health when the hero's maximum is 200.
  f.Add("healthBonus", &PassiveEvent::healthBonus);
  f.Add("maxHealthBonus", &PassiveEvent::maxHealthBonus);
  f.Add("damageBonus", &PassiveEvent::damageBonus);
  f.Add("defenceBonus", &PassiveEvent::defenceBonus);
  f.Add("winType", &PassiveEvent::winType);
}

}  // namespace Game
