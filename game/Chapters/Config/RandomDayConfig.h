#pragma once
// Game::RandomDayConfig — the candidate event lists of a random day, each with a relative weight.
// The order is data: the weighted pick walks it, and a saved run stores the index of the list used.
//
//   {"type": "RandomDayConfig", "name": "Ch1Random",
//    "possibleEventsLists": [{"dayEvents": "Ch1Choices", "weight": 2}, {"dayEvents": "Ch1Fights", "weight": 1}]}
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "game/Chapters/Config/DayEvents.h"

namespace Game {

struct PossibleDayEvents {
  engine::Ref<DayEvents> dayEvents;
  float weight = 0;

  static void Describe(engine::Fields<PossibleDayEvents> f) {
    f.Add("dayEvents", &PossibleDayEvents::dayEvents);
    f.Add("weight", &PossibleDayEvents::weight);
  }
};

class RandomDayConfig : public engine::Asset {
 public:
  std::vector<PossibleDayEvents> possibleEventsLists;

  static void Describe(engine::Fields<RandomDayConfig> f);
};

}  // namespace Game
