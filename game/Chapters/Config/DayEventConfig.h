#pragma once
// Game::DayEventConfig and its four kinds — the event a chapter day produces. Authored inside the
// event lists (DayEvents.h) as {"type": "ChoiceEvent", ...fields}; the kinds are told apart by
// their type (dynamic_cast).
//
// Run state (not authored, not saved with the assets; written on the shared authored records
// while a run is played, so a write through a list's clone reaches the authored record):
// - wasResolvedBefore: true only for an event restored from a saved run whose resolution was
//   saved; false for a freshly chosen event.
// - CombatEvent::eliteCombat and statMultipliers: the current elite roll and a pointer to the
//   growth of the event's list for that roll (null until the first roll).
//
// Texts named "term" are translation terms; NeutralEvent::description is shown as written.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/data/Record.h"
#include "game/Chapters/Config/PassiveEventType.h"
#include "game/Chapters/Config/RewardType.h"
#include "game/Chapters/Config/WinType.h"

namespace Game {

struct EnemyStatScalingMultipliers;

struct DayEventConfig : engine::Record {
  bool wasResolvedBefore = false;
};

// A choice between options A and B, each with two effects applied in order.
struct ChoiceEvent : DayEventConfig {
  int id = 0;
  std::string eventName;    // term
  std::string description;  // term
  std::string choiceTextA;  // term; also the text of the reward entry when picked
  std::string choiceTextB;  // term
  RewardType effectA1 = RewardType::NONE;
  float valueA1 = 0;
  RewardType effectA2 = RewardType::NONE;
  float valueA2 = 0;
  RewardType effectB1 = RewardType::NONE;
  float valueB1 = 0;
  RewardType effectB2 = RewardType::NONE;
  float valueB2 = 0;
  engine::Ref<engine::GameObject> locationPrefab;  // optional scenery template

  static void Describe(engine::Fields<ChoiceEvent> f);
};

// A fight against the templates of enemyPrefabs, in lane order.
struct CombatEvent : DayEventConfig {
  int id = 0;
  int tier = 1;                                               // difficulty tier, 1-based
  std::vector<std::string> enemyIDs;                          // authoring data
  std::string description;                                    // term
  std::vector<engine::Ref<engine::GameObject>> enemyPrefabs;  // enemy templates
  bool eliteCombat = false;
  const EnemyStatScalingMultipliers* statMultipliers = nullptr;

  static void Describe(engine::Fields<CombatEvent> f);
};

struct NeutralEvent : DayEventConfig {
  std::string description;  // shown as written

  static void Describe(engine::Fields<NeutralEvent> f);
};

// Applied at once when it becomes the day's event. The bonuses are fractions: healthBonus of the
// hero's max health, the others of the hero's permanent stat. A zero field has no effect.
struct PassiveEvent : DayEventConfig {
  int id = 0;
  PassiveEventType eventType = PassiveEventType::Positive;
  std::string eventName;    // term
  std::string description;  // term
  int expGain = 0;
  int goldGain = 0;
  float healthBonus = 0;
  float maxHealthBonus = 0;
  float damageBonus = 0;
  float defenceBonus = 0;
  WinType winType = WinType::none;

  static void Describe(engine::Fields<PassiveEvent> f);
};

}  // namespace Game
