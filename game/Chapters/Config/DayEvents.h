#pragma once
// Game::DayEvents — an event list of one kind (choice, combat, neutral, passive): a configuration
// asset that a chapter day names as its fixed list or as one of its random candidates.
//
//   {"type": "CombatEventsConfig", "name": "Ch1Fights", "enemies": "Chapter1Enemies",
//    "tiersMinDay": [0, 4], "eliteCombatChance": 0.2,
//    "events": [{"type": "CombatEvent", "tier": 1, "enemyPrefabs": [{"template": "Goblin"}]}]}
//
// - GetDayEvents(): the list's events in order, as pointers to the authored records (which live as
//   long as the asset).
// - Clone(): a new list of the same kind made in memory (not in the asset database): the same
//   event records in the same order and the kind's other fields copied. SetDayEvents replaces a
//   list's selection of events, which is how the chapter run filters a clone; the authored list
//   keeps its events.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "game/Chapters/Config/DayEventConfig.h"

namespace Game {

class EnemiesListConfig;

class DayEvents : public engine::Asset {
 public:
  std::vector<DayEventConfig*> GetDayEvents() const;
  virtual std::unique_ptr<DayEvents> Clone() const = 0;
  void SetDayEvents(std::vector<DayEventConfig*> events) { _selection = std::move(events); }

 protected:
  virtual std::vector<DayEventConfig*> AuthoredEvents() const = 0;

 private:
  std::optional<std::vector<DayEventConfig*>> _selection;
};

// The authored events of one kind E.
template <typename E>
class DayEventsOf : public DayEvents {
 public:
  std::vector<std::unique_ptr<E>> events;

 protected:
  std::vector<DayEventConfig*> AuthoredEvents() const override {
    std::vector<DayEventConfig*> all;
    all.reserve(events.size());
    for (const auto& e : events) all.push_back(e.get());
    return all;
  }
  // A new list of kind K holding this list's current events.
  template <typename K>
  std::unique_ptr<K> CloneEvents() const {
    auto clone = std::make_unique<K>();
    clone->SetName(name());
    clone->SetDayEvents(GetDayEvents());
    return clone;
  }
};

class ChoiceEventsConfig : public DayEventsOf<ChoiceEvent> {
 public:
  std::unique_ptr<DayEvents> Clone() const override { return CloneEvents<ChoiceEventsConfig>(); }
  static void Describe(engine::Fields<ChoiceEventsConfig> f);
};

class CombatEventsConfig : public DayEventsOf<CombatEvent> {
 public:
  engine::Ref<EnemiesListConfig> enemies;  // supplies the normal and elite growth of its fights
  // Entry i: the first day index on which combat tier i + 1 is reached.
  std::vector<int> tiersMinDay;
  float eliteCombatChance = 0;  // chance (0..1) that a fight of this list is elite

  std::unique_ptr<DayEvents> Clone() const override;
  static void Describe(engine::Fields<CombatEventsConfig> f);
};

class NeutralEventsConfig : public DayEventsOf<NeutralEvent> {
 public:
  std::unique_ptr<DayEvents> Clone() const override { return CloneEvents<NeutralEventsConfig>(); }
  static void Describe(engine::Fields<NeutralEventsConfig> f);
};

class PassiveEventsConfig : public DayEventsOf<PassiveEvent> {
 public:
  float positiveWeight = 0;  // pick weight of each Positive event
  float negativeWeight = 0;  // pick weight of each Negative event

  std::unique_ptr<DayEvents> Clone() const override;
  static void Describe(engine::Fields<PassiveEventsConfig> f);
};

}  // namespace Game
