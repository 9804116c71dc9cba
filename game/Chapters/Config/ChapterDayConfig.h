#pragma once
// Game::ChapterDayConfig — one day of a chapter: a fixed event (entry predefinedID of
// predefinedDay's events) or, when `random` is set, an event drawn from randomDay's candidates.
// A fixed day whose list is a CombatEventsConfig is a boss day.
//
//   {"random": false, "predefinedID": 0, "predefinedDay": "Ch1Boss"}
//   {"random": true, "randomDay": "Ch1Random"}
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "game/Chapters/Config/DayEvents.h"
#include "game/Chapters/Config/RandomDayConfig.h"

namespace Game {

struct ChapterDayConfig {
  bool random = false;
  int predefinedID = 0;
  engine::Ref<DayEvents> predefinedDay;
  engine::Ref<RandomDayConfig> randomDay;

  static void Describe(engine::Fields<ChapterDayConfig> f) {
    f.Add("random", &ChapterDayConfig::random);
    f.Add("predefinedID", &ChapterDayConfig::predefinedID);
    f.Add("predefinedDay", &ChapterDayConfig::predefinedDay);
    f.Add("randomDay", &ChapterDayConfig::randomDay);
  }
};

}  // namespace Game
