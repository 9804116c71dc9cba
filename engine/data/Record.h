#pragma once
// engine::Record — base of polymorphic records: plain data whose concrete kind is chosen in content
// by "type" and held by a std::unique_ptr<Base> (or a std::vector of them) field.
//
//   struct DayEvent : engine::Record { int day = 0; static void Describe(engine::Fields<DayEvent> f); };
//   struct CombatEvent : DayEvent { ... };      // registered: ENGINE_REGISTER(Game::CombatEvent);
//   std::vector<std::unique_ptr<DayEvent>> events;   // [{"type": "CombatEvent", "day": 2, ...}]
//
// Records held by value need neither this base nor a registration, only a Describe.
namespace engine {

class Record {
 public:
  virtual ~Record() = default;
};

}  // namespace engine
